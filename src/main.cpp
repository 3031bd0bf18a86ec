#include "app/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbelia");
    TForm1 form(QApplication::applicationDirPath());
    form.show();
    return app.exec();
}
