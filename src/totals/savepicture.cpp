// "Uložit obrázek…" of the menu "System": the open map as it is painted now, with the legend of
// its colours and their totals, into a PNG file of the user's choice. The map, the cursor and
// the current colour stay as they were.
#include "app/form1.h"
#include "app/mapimage.h"
#include "data/table.h"
#include "paint/records.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "totals/legend.h"
#include "totals/picture.h"
#include "totals/totals.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

void TForm1::Uloitobrzek1Click(QAction*)
{
    // During a quiz the map shown is the quiz's, not the user's.
    if (Image1Tag() <= 0 || QuizRunning())
        return;
    QFileDialog dialog(this, QStringLiteral("Uložit obrázek"));
    dialog.setObjectName(QStringLiteral("PictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Obrázky PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(m_programFolder);
    dialog.selectFile(QDir(m_programFolder).relativeFilePath(MapBase) + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    UlozObrazek(dialog.selectedFiles().constFirst());
}

void TForm1::UlozObrazek(const QString& path)
{
    if (Image1Tag() <= 0)
        return;
    {
        CursorGuard hourglass;
        LegendColumns columns;
        if (const RegionTable* table = m_tables->find(MapBase + QStringLiteral(".csv"))) {
            columns.area = table->columnIndex(AreaColumn) >= 0;
            columns.population = table->columnIndex(PopulationColumn) >= 0;
        }
        FormRecordCursor records(*this);
        const KeptCursor kept(records); // the legend is no reason for the cursor to move
        const Bitmap& map = m_image1->bitmap();
        const std::vector<LegendRow> rows = MapLegend(records, map, columns, DecimalSeparator());
        const std::string png = PngBytes(MapPicture(map, rows, columns, SttyRegiony1->title()));
        if (png.empty())
            throw FileError(QStringLiteral("Write error (the picture cannot be encoded)"), QDir::toNativeSeparators(path));
        // An older picture of that name stays whole until the new one is complete.
        WriteFileAtomically(path, png);
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informace"),
                    QStringLiteral("Obrázek uložen do souboru \r\n") + QDir::toNativeSeparators(path),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PictureSavedBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
