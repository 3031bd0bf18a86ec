#pragma once
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes `bytes` as the file `name` in `dir` and gives its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

enum class Failure { File, Conversion };

struct FailureCase {
    const char* what;
    QString path;
    Failure kind;
};

// Expects loading `path` to fail with the given kind of error, naming the file.
template <typename Load>
void ExpectLoadFailure(Load&& load, const QString& path, Failure kind)
{
    try {
        load(path);
        ADD_FAILURE() << "loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(kind, Failure::File) << e.what();
        EXPECT_EQ(e.file(), path);
    } catch (const ConversionError& e) {
        EXPECT_EQ(kind, Failure::Conversion) << e.what();
        EXPECT_EQ(e.file(), path);
    }
}
