#include "HighlightNodes.h"

CodeStyle mergeStyle(const CodeStyle &outer, const CodeStyle &inner)
{
    CodeStyle s = outer;
    if (inner.color.isValid())
        s.color = inner.color;
    if (inner.background.isValid())
        s.background = inner.background;
    s.italic = outer.italic || inner.italic;
    s.bold = outer.bold || inner.bold;
    return s;
}

QVector<StyledSpan> convertNodes(const QVector<HighlightNode> &nodes, const HighlightTheme &theme,
                                 const CodeStyle &base)
{
    QVector<StyledSpan> out;
    // Explicit stack instead of recursion: deeply nested input must not exhaust the call stack.
    struct Frame
    {
        const QVector<HighlightNode> *list;
        int next;
        CodeStyle style;
    };
    QVector<Frame> stack;
    stack.append({&nodes, 0, base});
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        if (top.next >= top.list->size()) {
            stack.removeLast(); // the group is finished: its style goes with it
            continue;
        }
        const HighlightNode &node = top.list->at(top.next++);
        const CodeStyle *own = node.className.isEmpty() ? nullptr : theme.style(node.className);
        const CodeStyle style = own ? mergeStyle(top.style, *own) : top.style;
        if (node.isLeaf) {
            if (!node.value.isEmpty())
                out.append({node.value, style});
        } else {
            stack.append({&node.children, 0, style}); // invalidates `top`; not used afterwards
        }
    }
    return out;
}
