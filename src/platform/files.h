#pragma once
#include <QString>
#include <QStringList>

class QFile;

#include <string>
#include <vector>

// The program folder: the folder of the program file, with a trailing "/".
QString ProgramFolder();
// Makes sure a folder path ends with "/".
QString WithTrailingSlash(const QString& folder);

// Entries of `folder` whose names match the wildcard `pattern` with the file system's own case
// rule: files of every kind (hidden and system ones too) and folders.
QStringList ListEntries(const QString& folder, const QString& pattern);

bool FileExists(const QString& path);

// Whether `folder` is a folder that this user may not create files in: the system's own answer,
// which counts the permissions, a file system mounted read-only and a folder made immutable. A
// folder that does not exist is not read-only.
bool FolderReadOnly(const QString& folder);

// Splits file content into lines: a line ends at LF, a CR right before it is dropped; text after
// the last LF is a line of its own, an LF at the very end starts none.
std::vector<std::string> SplitLines(const std::string& content);

// Opens `file` on `path` for reading, only when `path` names a regular file (or a link to one).
// A named pipe, a device or a folder of that name is never opened for reading, and nothing waits
// for a writer that may never come: each is refused with FileError, as is a missing file ("File
// not found").
void OpenRegularFile(QFile& file, const QString& path);

// Reads a whole file as bytes. Throws FileError ("File not found" when it does not exist; also
// when it is no regular file).
std::string ReadFileBytes(const QString& path);

// Writes a file so that it is either completely the new content or left as it was: the bytes go
// to a temporary file beside it, which replaces the old file only once it is complete. Throws
// FileError when that fails.
void WriteFileAtomically(const QString& path, const std::string& bytes);
