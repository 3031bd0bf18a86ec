// "Uložit obrázek…" of the menu "System": the open map as it is painted now, with the legend of
// its colours and their totals (or the kartogram shown, with its legend), into a PNG, SVG or PDF
// file of the user's choice. The map, the cursor and the current colour stay as they were.
#include "app/families.h"
#include "app/familycontract.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/records.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "thematic/session.h"
#include "totals/document.h"
#include "totals/legend.h"
#include "totals/picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

void TForm1::Uloitobrzek1Click(QAction*)
{
    // While the user's work is set aside the map shown is not the user's, unless it is a
    // kartogram of it.
    if (Image1Tag() <= 0 || (WorkSetAside() && !Kartogram()))
        return;
    QFileDialog dialog(this, QStringLiteral("Uložit obrázek"));
    dialog.setObjectName(QStringLiteral("PictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Obrázky PNG (*.png)"), QStringLiteral("Obrázky SVG (*.svg)"),
                           QStringLiteral("Dokumenty PDF (*.pdf)")});
    // The name written may differ from the name typed (the suffix is added below): the question
    // whether to replace a file is asked about the file that will be written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDirectory(m_programFolder);
    dialog.selectFile(QDir(m_programFolder).relativeFilePath(MapBase) + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = PictureFileName(dialog.selectedFiles().constFirst());
    if (QFileInfo::exists(path)) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Uložit obrázek"),
                             QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(QFileInfo(path).fileName()),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("PictureReplaceBox"));
        question.setTextFormat(Qt::PlainText);
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return;
    }
    UlozObrazek(path);
}

MapDocument TForm1::PictureDocument()
{
    if (const KartogramSession* kartogram = Kartogram())
        return kartogram->document();
    FormRecordCursor records(*this);
    const KeptCursor kept(records); // the legend is no reason for the cursor to move
    const LegendColumns columns = LegendColumnsOf(records, FamilyContractOf(MapNameOf(MapBase)));
    const Bitmap& map = m_image1->bitmap();
    const std::vector<LegendRow> rows = MapLegend(records, map, columns, DecimalSeparator());
    return DocumentWithLegend(map.image(), ColourLegendTable(rows, columns, SttyRegiony1->title()));
}

void TForm1::UlozObrazek(const QString& path)
{
    if (Image1Tag() <= 0 || (WorkSetAside() && !Kartogram()))
        return;
    {
        CursorGuard hourglass;
        const std::string bytes = DocumentBytes(PictureDocument(), PictureFormatOf(path), MapNameOf(MapBase));
        if (bytes.empty())
            throw FileError(QStringLiteral("Write error (the picture cannot be encoded)"), QDir::toNativeSeparators(path));
        // An older picture of that name stays whole until the new one is complete.
        WriteFileAtomically(path, bytes);
    }
    windows::ShowSavedTo(this, QStringLiteral("PictureSavedBox"), QStringLiteral("Obrázek uložen"), path);
}
