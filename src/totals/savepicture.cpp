// "Uložit obrázek…" of the menu "System": the open map as it is painted now, with the legend of
// its colours and their totals (or the picture of the mode shown, a kartogram or "Co umím", with
// its legend), into a PNG, SVG or PDF file of the user's choice. The map, the cursor and the
// current colour stay as they were.
#include "app/asidemode.h"
#include "app/families.h"
#include "app/familycontract.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/records.h"
#include "platform/captions.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "totals/document.h"
#include "totals/legend.h"
#include "totals/picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Where the dialog proposes the picture: beside the maps, unless the user cannot write the
// program folder (the program installed for every user); then in the user's Pictures folder, or
// the home folder where there is none.
QString PictureFolder(const QString& programFolder)
{
    if (!FolderReadOnly(programFolder))
        return programFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return WithTrailingSlash(pictures);
    return WithTrailingSlash(QDir::homePath());
}

bool MayReplacePicture(QWidget* parent, const QString& path)
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Uložit obrázek"),
                         QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("PictureReplaceBox"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}


} // namespace

void TForm1::Uloitobrzek1Click(QAction*)
{
    // While the user's work is set aside the map shown is not the user's: only a mode's own
    // picture is saved then.
    const AsideMode* mode = PictureMode(Mode());
    if (Image1Tag() <= 0 || (WorkSetAside() && !mode))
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
    const QString folder = PictureFolder(m_programFolder);
    dialog.setDirectory(folder);
    const QString named = mode && !mode->pictureName().isEmpty() ? QStringLiteral(" - ") + mode->pictureName() : QString();
    dialog.selectFile(QFileInfo(MapBase).fileName() + named + QStringLiteral(".png"));
    // "Ne" to replacing a file is no to that name, not to the picture: the dialog asks again,
    // with the name typed still in it, until a name is settled or the dialog is cancelled.
    QString path;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString typed = dialog.selectedFiles().constFirst();
        path = PictureFileName(typed);
        if (!QFileInfo::exists(path) || MayReplacePicture(this, path))
            break;
        dialog.selectFile(typed);
    }
    UlozObrazek(path);
}

MapDocument TForm1::PictureDocument()
{
    if (const AsideMode* mode = PictureMode(Mode()))
        return mode->document().value_or(MapDocument{});
    FormRecordCursor records(*this);
    const KeptCursor kept(records); // the legend is no reason for the cursor to move
    const LegendColumns columns = LegendColumnsOf(records, FamilyContractOf(MapNameOf(MapBase)));
    const Bitmap& map = m_image1->bitmap();
    const std::vector<LegendRow> rows = MapLegend(records, map, columns, DecimalSeparator());
    return DocumentWithLegend(map.image(), ColourLegendTable(rows, columns, NameFromMenuCaption(SttyRegiony1->title())));
}

void TForm1::UlozObrazek(const QString& path)
{
    if (Image1Tag() <= 0 || (WorkSetAside() && !PictureMode(Mode())))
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
