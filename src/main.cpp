#include "app/form1.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbelia");
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(ORBELIA_APP_ID));
    const CzechQtTexts czech;
    TForm1 form(QApplication::applicationDirPath());
    form.show();
    return app.exec();
}
