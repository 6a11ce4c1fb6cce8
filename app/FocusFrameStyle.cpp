/*
 * Draws the focus rectangle as a solid frame and hands the other primitives to the base style.
 * drawPrimitive finds the colour the frame lies on, and frameColour picks the palette's text or
 * window colour by its ContrastRatio to that.
 */
#include "FocusFrameStyle.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// Each channel is made linear before it is weighted. The weights add up to 1, so black gives 0 and
// white 1.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of a and b doesn't matter: black and white give
    // 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusFrameStyle::frameColour(const QPalette& palette, const QColor& background) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor page = palette.color(QPalette::Window);
    return ContrastRatio(text, background) >= ContrastRatio(page, background) ? text : page;
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An item view says what its cell is filled with; elsewhere the frame lies on the page.
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QColor background = focus && focus->backgroundColor.isValid()
                                  ? focus->backgroundColor
                                  : option->palette.color(QPalette::Window);
    painter->save();
    painter->setPen(QPen(frameColour(option->palette, background), 2));
    painter->setBrush(Qt::NoBrush);
    // The pen is 2 wide and reaches 1 to each side of its line, so the inset of 1 keeps the frame
    // inside the rectangle.
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}
