#include "qt/text.h"

#include "platform/codepage.h"

namespace vh::qt {

QString from_cp1252(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text)
    out.append(QChar(static_cast<char16_t>(platform::cp1252_to_unicode(static_cast<unsigned char>(c)))));
  return out;
}

std::string to_cp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSurrogate()) {  // no character outside the BMP has a byte; a pair is one character
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
      out += '?';
      continue;
    }
    const int byte = platform::unicode_to_cp1252(c.unicode());
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

QString display_text(const std::string& text) {
  QString out = from_cp1252(text);
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString strip_mnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    out.append(caption[i]);
  }
  return out;
}

}  // namespace vh::qt
