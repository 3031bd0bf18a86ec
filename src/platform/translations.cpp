#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

CzechQtTexts::CzechQtTexts()
{
    m_installed = m_translator.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                  && QCoreApplication::installTranslator(&m_translator);
}

CzechQtTexts::~CzechQtTexts()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}
