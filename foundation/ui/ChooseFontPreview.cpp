// The Font Details dialog's preview: a sample text in the font the controls
// describe, the base font filling what they leave unset, with the tone
// digits of a numbered scheme raised and coloured as the tone boxes say.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "foundation/fonts/ColorNames.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/text/MiniHtml.h"
#include "platform/values/Rounding.h"
#include "platform/widgets/TriStateCheckBox.h"

namespace {

// The value of the colour lists' first entry, "Automatic".
const TColor AutomaticEntry = TColor(ColorNameTable[0].Value);

// The sample of a romanization font, as stored readings.
const QString MandarinSample = QStringLiteral("Wo3_xi3 huan1_he1_lv4 cha2");
const QString CantoneseSample = QStringLiteral("Ngo5_hei2 fun1_hot3_luk6 cha4");

QColor HtmlColor(TColor color)
{
    QString html;
    ColorToHtml(color, html);
    return QColor(html);
}

// Checked, or grey where the base font has the bit.
bool StyleShown(const TTriStateCheckBox* box, quint8 baseStyle, quint8 bit)
{
    return box->checkState() == Qt::Checked || (box->IsGrey() && (baseStyle & bit));
}

bool IsToneDigit(QChar c)
{
    return c >= u'1' && c <= u'6';
}

} // namespace

void TfrmChooseFont::UpdateFontPreview()
{
    lblFontPreview->clear();
    QFont font = lblFontPreview->font();
    // Neither font naming a face: the label keeps the face it has.
    const QString name = cboFontName->currentText().isEmpty() ? BaseFont.Name : cboFontName->currentText();
    if (!name.isEmpty())
        font.setFamily(name);
    double size = BaseFont.Size;
    if (!cboFontSize->currentText().isEmpty())
        ParseFontSize(cboFontSize->currentText(), size);
    // A base font stored before sizes were limited stays drawable.
    const int points = RoundHalfEven(std::min(size, MaxFontSize)) * 15 / 10;
    if (points > 0)
        font.setPointSize(points);
    font.setItalic(StyleShown(chkItalic, BaseFont.Style, fsItalic));
    font.setBold(StyleShown(chkBold, BaseFont.Style, fsBold));
    lblFontPreview->setFont(font);
    const int index = cboFontColor->currentIndex();
    const TColor color = index >= 0 || BaseFont.Color == ColorUnset ? TColor(ColorNameTable[qMax(index, 0)].Value)
                                                                     : BaseFont.Color;
    QPalette palette = lblFontPreview->palette();
    palette.setColor(QPalette::WindowText, HtmlColor(color));
    lblFontPreview->setPalette(palette);
    lblFontPreview->setText(MiniHtmlToRichText(QStringLiteral("<P align=\"center\">") + PreviewSample()
                                               + QStringLiteral("</P>")));
}

QString TfrmChooseFont::PreviewSample() const
{
    QString sample;
    if (ScriptKind == 1) {
        sample = QStringLiteral("我喜欢喝绿茶。");
    } else if (ScriptKind == 2) {
        sample = QStringLiteral("我喜歡喝綠茶。");
    } else if (IsMandarinScheme(Scheme)) {
        RenderMandarinRomanization(MandarinSample, Scheme, false, sample);
        sample += u'.';
    } else if (IsCantoneseScheme(Scheme)) {
        RenderCantoneseRomanization(CantoneseSample, Scheme, sample);
        sample += u'.';
    } else {
        sample = QStringLiteral("I like to drink green tea.");
    }
    if (!IsNumberedScheme(Scheme))
        return sample;
    const QString pattern = ToneDigitPattern();
    QString formatted = QStringLiteral("<SUP></SUP>");
    for (QChar c : sample)
        formatted += IsToneDigit(c) ? QString(pattern).replace(QStringLiteral("%s"), QString(c)) : QString(c);
    return formatted;
}

// How one tone digit is written: "%s" stands for the digit.
QString TfrmChooseFont::ToneDigitPattern() const
{
    QString pattern = QStringLiteral("%s");
    QString sizeAttribute;
    QString colorAttribute;
    if (chkToneNumsRaised->isChecked()) {
        pattern = QStringLiteral("<SUP>") + pattern + QStringLiteral("</SUP>");
        sizeAttribute = QStringLiteral(" size=\"%1\"").arg(RoundHalfEven(lblFontPreview->font().pointSize() * 0.7));
    }
    if (chkToneNumsColoured->isChecked()) {
        const int index = cboToneNumColour->currentIndex();
        TColor color = index > 0 ? TColor(ColorNameTable[index].Value) : BaseFont.ToneColor;
        if (color == ColorUnset)
            color = AutomaticEntry;
        QString html;
        ColorToHtml(color, html);
        colorAttribute = QStringLiteral(" color=\"%1\"").arg(html);
    }
    if (!sizeAttribute.isEmpty() || !colorAttribute.isEmpty())
        pattern = QStringLiteral("<FONT") + sizeAttribute + colorAttribute + u'>' + pattern + QStringLiteral("</FONT>");
    return pattern;
}
