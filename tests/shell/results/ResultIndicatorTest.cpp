// The result list's indicator column: narrow, without row numbers, and
// pointing at the current row.
#include <QHeaderView>
#include <QImage>

#include "tests/shell/results/ResultsFixture.h"

namespace {

// The darkest grey level in the middle of a row's section.
int DarkestInSection(QHeaderView* header, int row)
{
    const QImage image = header->grab().toImage();
    const int top = header->sectionViewportPosition(row);
    const int middle = top + header->sectionSize(row) / 2;
    int darkest = 255;
    for (int y = middle - 3; y <= middle + 3; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

}  // namespace

TEST_F(ResultsTest, TheIndicatorColumnPointsAtTheCurrentRow)
{
    TMainForm& form = StartResults();
    form.show();
    form.FillResults({EntryOf(u"中国"_qs), EntryOf(u"你好"_qs)}, {}, false);
    QHeaderView* header = form.sgChinWords->verticalHeader();
    EXPECT_TRUE(header->isVisibleTo(&form));
    EXPECT_EQ(header->count(), 2);
    EXPECT_LE(header->width(), 16);
    EXPECT_GT(header->width(), 0);
    for (int current : {1, 0}) {
        form.SelectResultRow(current);
        const int other = 1 - current;
        EXPECT_LT(DarkestInSection(header, current) + 60, DarkestInSection(header, other)) << current;
    }
    // Also with no rows the column keeps its place.
    form.ClearResults();
    EXPECT_GT(header->width(), 0);
}
