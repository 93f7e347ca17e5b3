// The fuzz build leaves out the QML module; this loads the resources it would have loaded.
#include <QtGlobal>

static void initResources()
{
    Q_INIT_RESOURCE(render);
}

void ensureRenderResources()
{
    static const bool done = [] {
        initResources();
        return true;
    }();
    Q_UNUSED(done);
}
