#pragma once

#include <QColor>
#include <QProxyStyle>

class QPalette;

// The styles' own focus frames are faint (about 1.7:1 against the page on a job choice or a
// table's current cell): a solid frame in whichever of the page's own colours stands out most
// from what it is drawn on, at least 3:1 in the palettes the program meets.
class FocusFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The frame's colour on a background.
    static QColor frameColour(const QPalette& palette, const QColor& background);
};

// The contrast ratio of two colours by their relative luminance, 1 to 21, as WCAG reckons it.
double ContrastRatio(const QColor& a, const QColor& b);
