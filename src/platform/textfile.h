#pragma once
// 8-bit text files: lines written with CR LF and replaced atomically; lines read with any ending.
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform {

struct WriteResult {
  bool ok = false;
  std::string error;  // readable reason when !ok
};

// Collects the lines of a file, then writes them in one go. commit() writes a temporary file
// in the target's folder and renames it over the target, so the target is either replaced
// whole or left as it was. An existing file keeps its permissions; a symbolic link is written
// through to the file it names.
class TextFileWriter {
 public:
  void writeline(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  WriteResult commit(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
};

struct ReadResult {
  bool ok = false;
  std::string error;               // readable reason when !ok
  std::vector<std::string> lines;  // without their line ends
};

// Lines end at LF, CR LF or a lone CR; a last line without an end counts. Only a readable
// regular file can be read.
ReadResult read_text_lines(const std::string& path);

// True only for an existing regular file (a link to one counts).
bool fileexists(const std::string& path);

}  // namespace vh::platform
