#pragma once
#include <QLocale>
#include <QString>

// The user's regional settings. They come from the system locale (Czech where the system has
// none, C or POSIX); tests replace them with SetRegionalSettings.
char DecimalSeparator();
// Locale-aware comparison ignoring case: < 0, 0 or > 0.
int CompareText(const QString& a, const QString& b);
void SetRegionalSettings(const QLocale& locale);
QLocale RegionalLocale();
