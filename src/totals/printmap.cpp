// "Tisk…" of the menu "System": the picture that "Uložit obrázek…" saves, through a print
// preview, fitted to the page in the orientation that suits it. Without a printer the preview
// prints into a PDF file.
#include "app/families.h"
#include "app/asidemode.h"
#include "app/form1.h"
#include "platform/cursor.h"
#include "totals/document.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

void TForm1::Tisk1Click(QAction*)
{
    if (Image1Tag() <= 0 || (WorkSetAside() && !PictureMode(Mode())))
        return;
    MapDocument document;
    {
        CursorGuard hourglass;
        document = PictureDocument();
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString name = MapNameOf(MapBase);
    printer.setDocName(name);
    SuitOrientation(printer, document);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Nothing to print on: the preview's printing writes a PDF file, offered in the
        // documents folder under the map's name.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    }
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("Tisk"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&document](QPrinter* p) { PrintDocument(*p, document); });
    preview.exec();
}
