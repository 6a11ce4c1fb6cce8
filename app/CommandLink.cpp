#include "CommandLink.h"

#include <QPainter>

// The style's own focus rectangle is a faint dotted line on command links (about 1.6:1): a
// solid frame in the text's colour reads as well as the text does.
void CommandLink::paintEvent(QPaintEvent* event) {
    QCommandLinkButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
