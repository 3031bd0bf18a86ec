#pragma once
#include <QTranslator>

// Qt's own texts (file dialogs, their questions, standard buttons) in Czech for as long as it
// lives, whatever language the system speaks: the program is Czech throughout. The translations
// come from the Qt installation's own folder; where they are not installed, Qt's texts stay as
// they are.
class CzechQtTexts {
public:
    CzechQtTexts();
    ~CzechQtTexts();
    CzechQtTexts(const CzechQtTexts&) = delete;
    CzechQtTexts& operator=(const CzechQtTexts&) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
