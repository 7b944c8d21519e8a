/*
 * Turns the core's byte strings into QString. Text is read as UTF-8 when it is valid and as
 * Windows-1252 otherwise, so every byte still gives a character. The way back always produces
 * UTF-8.
 */
#include "ui/QtText.h"

#include <QStringDecoder>

namespace veltrix::ui {

namespace {

// Windows-1252's printable 0x80-0x9F; the five unassigned bytes keep their
// Latin-1 code points so no byte is lost.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char byte : bytes) {
    // Bytes 0x80-0x9F look up the table; every other byte becomes the code point of the same
    // value.
    text.append(byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte));
  }
  return text;
}

}  // namespace

QString ToQString(std::string_view bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // A single invalid sequence anywhere sends the whole string down the Windows-1252 path.
  if (!utf8.hasError()) return text;
  return FromWindows1252(bytes);
}

std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace veltrix::ui
