#pragma once
// Model texts (Windows-1252 byte strings) to and from QString, losslessly for all 256 bytes.
#include <QString>
#include <string>

namespace vh::qt {

QString from_cp1252(const std::string& text);
// Characters without a byte in the code page become '?'.
std::string to_cp1252(const QString& text);

// Model text as shown on screen: CR LF line ends become LF.
QString display_text(const std::string& text);
// A caption without its mnemonic markers ("&File" -> "File", "&&" -> "&").
QString strip_mnemonic(const QString& caption);

}  // namespace vh::qt
