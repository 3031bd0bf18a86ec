// The lists opened from a fact card: the region's parts without an area of their own, and on
// district cards the municipalities with their postal codes.
#include "app/families.h"
#include "app/form1.h"
#include "card/infoform.h"
#include "card/listform.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/regional.h"
#include "platform/speedbutton.h"
#include "platform/text.h"

#include <QListWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct PostalLine {
    int code = 0;
    std::string line; // as stored: code, separator, name
    std::string name() const { return line.size() > 6 ? line.substr(6) : std::string(); }
};

// Every line of a postal-code list, its code read from the first five characters (all of a
// shorter line, such as a last line cut short). A line whose code is no decimal number makes the
// whole list unusable.
std::vector<PostalLine> ReadPostalList(const QString& path)
{
    std::vector<PostalLine> out;
    for (std::string& line : SplitLines(ReadFileBytes(path))) {
        const std::string code = line.substr(0, 5);
        if (code.empty() || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw ConversionError(QStringLiteral("'%1' is not a valid postal code").arg(FromCp1250(code)), path);
        out.push_back(PostalLine{std::stoi(code), std::move(line)});
    }
    return out;
}

// The district's six inclusive code ranges.
struct CodeRanges {
    std::array<std::pair<int, int>, 6> ranges{};
    bool contains(int code) const
    {
        return std::any_of(ranges.begin(), ranges.end(), [code](const auto& r) { return r.first <= code && code <= r.second; });
    }
};

CodeRanges ReadCodeRanges(TForm1& form)
{
    CodeRanges r;
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        r.ranges[static_cast<std::size_t>(k - 1)] = {form.CSV_Int("PSC" + n + "a"), form.CSV_Int("PSC" + n + "b")};
    }
    return r;
}

QString FolderOf(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(slash + 1);
}

// Opens the card of the first record named `name`; a name no record carries opens nothing and
// leaves the cursor where it was.
void OpenCardOf(TForm1& form, const std::string& name)
{
    const int before = form.CurrentRecord;
    form.CurrentRecord = 0;
    if (!form.CSV_Locate("Nazev", name)) {
        form.CurrentRecord = before;
        return;
    }
    form.ZobrazInfo();
}

} // namespace

void TInfoForm::SpeedButton1Click(TSpeedButton* sender)
{
    TForm1* form = Form1();
    if (!form || !sender)
        return;
    if (MapNameContains(form->MapBase, QStringLiteral("04 Česko")))
        ShowMunicipalities(sender->Tag);
    else
        ShowParts();
}

void TInfoForm::ShowParts()
{
    TForm1& form = *Form1();
    const int shown = form.CurrentRecord;
    if (Parts.size() == 1) {
        const std::string name = Parts.front();
        OpenCardOf(form, name);
    } else {
        auto* list = new TListForm(&form);
        list->setWindowTitle(QStringLiteral("Součásti"));
        for (const std::string& name : Parts)
            list->addLine(FromCp1250(name));
        list->ListBox1->setFont(Lsepar->font());
        QPalette pal = list->ListBox1->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Window));
        list->ListBox1->setPalette(pal);
        list->setOuterHeight(20 * static_cast<int>(Parts.size()) + 45);
        list->ReleaseOnClose = true;
        list->show();
    }
    form.CurrentRecord = shown;
}

void TInfoForm::ShowMunicipalities(int tag)
{
    TForm1& form = *Form1();
    const QString path = FolderOf(form.MapBase) + QStringLiteral("Cr.psc");
    if (!FileExists(path))
        return;
    // The whole file is read and checked before any window opens.
    const std::vector<PostalLine> lines = ReadPostalList(path);
    const CodeRanges ranges = ReadCodeRanges(form);

    auto list = std::make_unique<TListForm>(this);
    list->setWindowTitle(QStringLiteral("Obce"));
    if (tag == 1) {
        for (const PostalLine& l : lines)
            if (ranges.contains(l.code))
                list->addLine(FromCp1250(l.line));
    } else {
        // By name, each name given the code of its file line; a name on several lines gets
        // their codes one after the other, in file order.
        QStringList names;
        for (const PostalLine& l : lines)
            if (ranges.contains(l.code))
                names << FromCp1250(l.name());
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
        for (const PostalLine& l : lines) {
            if (!ranges.contains(l.code))
                continue;
            const QString name = FromCp1250(l.name());
            const auto it = std::find_if(names.begin(), names.end(), [&](const QString& n) { return CompareText(n, name) == 0; });
            if (it != names.end())
                *it = FromCp1250(l.line.substr(0, 5)) + QLatin1Char(' ') + *it;
        }
        for (const QString& n : names)
            list->addLine(n);
    }
    list->ReleaseOnClose = false;
    list->ShowModal();
}

void TListForm::ListBox1DblClick()
{
    if (windowTitle() != QStringLiteral("Součásti"))
        return;
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    if (TForm1* form = Form1())
        OpenCardOf(*form, ToCp1250(item->text()));
}
