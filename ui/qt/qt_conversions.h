// Conversions between the shared descriptions' values and Qt's: UTF-8 texts, twips, colours.
#pragma once

#include "colour.h"
#include "twips.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace tavrin {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The text's UTF-16 code units, for the shared rules that count them.
inline std::u16string_view utf16Of(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline std::string toUtf8(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// In device-independent pixels; Qt's high-DPI scaling maps them to the screen.
inline QPoint toQPoint(TwipsPoint point) {
    return {pixelsFromTwips(point.left), pixelsFromTwips(point.top)};
}

inline QSize toQSize(TwipsSize size) {
    return {pixelsFromTwips(size.width), pixelsFromTwips(size.height)};
}

inline QRect toQRect(TwipsRect rect) {
    return {pixelsFromTwips(rect.left), pixelsFromTwips(rect.top), pixelsFromTwips(rect.width),
            pixelsFromTwips(rect.height)};
}

inline QColor toQColor(Colour colour) { return {colour.red(), colour.green(), colour.blue()}; }

} // namespace tavrin
