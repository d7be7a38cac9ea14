/*
 * Converts texts between the model's Windows-1252 bytes and QString, and file-system path bytes to
 * and from QString through UTF-8. It also turns dropped file URLs into local paths and prepares
 * message and caption texts. Conversion from the code page gives one QChar per byte; conversion
 * back writes '?' for any character without a byte.
 */
#include "qt/text.h"

#include <QByteArray>
#include <QUrl>

#include "platform/codepage.h"

namespace vh::qt {

QString from_cp1252(const std::string& text) {
  // Sized one QChar per byte up front, since each byte maps to exactly one UTF-16 unit.
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* to = out.data();
  for (char c : text) *to++ = QChar(static_cast<char16_t>(platform::cp1252_to_unicode(static_cast<unsigned char>(c))));
  return out;
}

std::string to_cp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSurrogate()) {  // no character outside the BMP has a byte; a pair is one character
      // A surrogate pair is skipped whole and gives a single '?', so "a😀b" becomes "a?b"; a lone
      // surrogate also gives '?'.
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
      out += '?';
      continue;
    }
    const int byte = platform::unicode_to_cp1252(c.unicode());
    // A negative result means the code page has no byte for this character.
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

QString from_path(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string to_path(const QString& text) { return text.toUtf8().toStdString(); }

std::optional<std::string> local_path(const QUrl& url) {
  if (!url.isValid() || url.scheme().compare(u"file", Qt::CaseInsensitive) != 0) return std::nullopt;
  const QString host = url.host();
  if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0) return std::nullopt;
  // The encoded path keeps bytes that are not UTF-8 as %XX; decoding gives them back as they were.
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  // A URL whose decoded path is relative is not a local path.
  if (!bytes.startsWith('/')) return std::nullopt;
  return bytes.toStdString();
}

QString display_text(const std::string& text) { return message_text(text, false); }

QString message_text(const std::string& text, bool utf8) {
  QString out = utf8 ? from_path(text) : from_cp1252(text);
  // "a\r\nb" becomes "a\nb"; a lone "\r" is left as it is.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString strip_mnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      // A trailing '&' is dropped; for "&&" the first '&' is skipped and the second is appended.
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    out.append(caption[i]);
  }
  return out;
}

}  // namespace vh::qt
