#pragma once
// Model texts (Windows-1252 byte strings) to and from QString, losslessly for all 256 bytes.
#include <QString>
#include <optional>
#include <string>

class QUrl;

namespace vh::qt {

QString from_cp1252(const std::string& text);
// Characters without a byte in the code page become '?'.
std::string to_cp1252(const QString& text);

// Paths (the file system's bytes) to and from QString. They are shown decoded as UTF-8, a byte
// that is not part of a UTF-8 character as U+FFFD; keep the model's bytes to reach the file.
QString from_path(const std::string& path);
std::string to_path(const QString& text);
// The local path a dropped URL names, as the file system's bytes: a "file" URL with no host or
// the host "localhost" and an absolute path; nullopt for anything else.
std::optional<std::string> local_path(const QUrl& url);

// Model text as shown on screen: CR LF line ends become LF.
QString display_text(const std::string& text);
// The text of a message box, in the code page or, when it names a path, in UTF-8.
QString message_text(const std::string& text, bool utf8);
// A caption without its mnemonic markers ("&File" -> "File", "&&" -> "&").
QString strip_mnemonic(const QString& caption);

}  // namespace vh::qt
