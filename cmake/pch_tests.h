// The test targets' precompiled headers: the program's common ones and GoogleTest.
#pragma once
#include "pch.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
