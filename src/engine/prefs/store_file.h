// The store's file on disk: reading it without blocking on what is not a file, replacing it in
// one step through a temporary file of a fresh name, and the copies kept beside it (damaged
// files, oversized values).
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file's bytes. False with the reason when it cannot be read, which is not damage (a good
// save may be out of reach for now), or when it is no regular file (a FIFO, a device, a folder):
// such a thing is never opened, so it cannot block the start.
bool ReadStoreFile(const std::filesystem::path& file, std::string& text, std::string& problem);

// Writes `text` to a new temporary file beside `file` (created exclusively, never through a
// link), syncs it and renames it over `file`. False, with errno set and no temporary file left,
// when any step fails.
bool ReplaceStoreFile(const std::filesystem::path& file, const std::string& text);
// Whether a temporary file can be made beside `file`, as the first write will: "" or the reason.
std::string TryStoreWrite(const std::filesystem::path& file);
// Removes the temporary files a killed run left beside `file`.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// `file` + "." + `kind` + "-<seconds since 1970>", with "-2", "-3" ... when that name is taken.
std::filesystem::path FreeCopyName(const std::filesystem::path& file, const std::string& kind);
// Writes `text` to a new file at `path`; false with errno set when it could not be written whole.
bool WriteNewFile(const std::filesystem::path& path, const std::string& text);

}  // namespace engine
