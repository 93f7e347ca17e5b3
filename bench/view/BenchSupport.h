#pragma once
// Small helpers shared by the view benchmarks: CPU clocks, statistics, sample replies.

#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

/** @brief CPU time of the calling thread, in milliseconds. */
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/** @brief Wall clock shared by all processes of the machine, in milliseconds. */
inline double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * v.size()))];
}

/** @brief Prints one figure in the form runs are compared by. */
inline void figure(const char *name, double value)
{
    std::printf("figure: %s = %.3f\n", name, value);
    std::fflush(stdout);
}

/** @brief Resident set size of this process, in MiB (from /proc/self/statm). */
double rssMiB();

/** @brief A Markdown reply of @p size characters: prose, lists, a table and code blocks in several languages. */
QString sampleReply(int size);

/** @brief @p size characters of words in one paragraph (no line break). */
QString singleParagraph(int size);

} // namespace bench
