#pragma once
#include "platform/commandscope.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// Failures the program does not test for beforehand (a table that vanished, a picture that
// cannot be read, a file that cannot be written) are thrown as these and end the user action in
// progress. One boundary around every event entry (RunGuarded) reports them in a message box.
class OrbeliaError : public std::runtime_error {
public:
    OrbeliaError(const QString& message, const QString& file)
        : std::runtime_error(message.toStdString()), m_message(message), m_file(file) {}
    const QString& message() const { return m_message; }
    const QString& file() const { return m_file; }
    // What the user reads: the failure and the file it concerns.
    QString text() const;

private:
    QString m_message;
    QString m_file;
};

// An input or output failure: a missing file ("File not found"), a file that cannot be read or
// written.
class FileError : public OrbeliaError {
public:
    using OrbeliaError::OrbeliaError;
};

// A file whose content cannot be understood: a broken picture, a malformed line.
class ConversionError : public OrbeliaError {
public:
    using OrbeliaError::OrbeliaError;
};

// Shows the default error report for a failure: a message box naming it.
void ShowErrorReport(const QString& text);

// Runs one event entry; any failure that escapes it is reported and swallowed, so that no
// exception ever reaches Qt's event loop. The entry is one command for the record cursor
// (CommandScope); it has ended when the report shows.
template <typename F>
void RunGuarded(F&& f)
{
    try {
        const CommandScope command;
        std::forward<F>(f)();
    } catch (const OrbeliaError& e) {
        ShowErrorReport(e.text());
    } catch (const std::bad_alloc&) {
        ShowErrorReport(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ShowErrorReport(QString::fromLocal8Bit(e.what()));
    }
}
