#pragma once
// Telling a screen reader something it would not hear by itself: a question shown, a verdict.
// The text becomes the widget's accessible description and an alert is raised on it. With no
// assistive technology listening nothing happens at all.
#include <QString>

class QWidget;

void Announce(QWidget* where, const QString& text);
