#include "CommandLink.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

void CommandLink::paintEvent(QPaintEvent* event) {
    QCommandLinkButton::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
