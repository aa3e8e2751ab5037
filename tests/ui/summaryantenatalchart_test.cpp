#include "pdfwords.h"
#include "summaryvisitsfixture.h"
#include "ui/summary/growthchartview.h"

// The fundal heights typed at the antenatal visits on the INTERGROWTH-21st
// standard's chart, in the window and on the page, titled with its source.
namespace {

class SummaryAntenatalChart : public SummaryVisits {
protected:
    // 22 cm at 24+0 and 20 cm at 32+0, typed at two visits.
    void twoHeights()
    {
        visitOn(1, 168);
        keyIn("visitFundalHeight", "22");
        click("addVisitButton");
        visitOn(2, 224);
        keyIn("visitFundalHeight_2", "20");
    }
};

TEST_F(SummaryAntenatalChart, each_fundal_height_is_a_point_at_its_age_on_the_standards_chart)
{
    EXPECT_EQ(window->findChild<GrowthChartView *>(QStringLiteral("fundalHeightChart")), nullptr);
    twoHeights();
    auto *view = window->findChild<GrowthChartView *>(QStringLiteral("fundalHeightChart"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    const GrowthChartData &data = view->data();
    EXPECT_EQ(data.title, QStringLiteral("Fundus yüksekliği (cm)"));
    EXPECT_EQ(data.standard, QStringLiteral("INTERGROWTH-21st (Papageorghiou 2016)"));
    EXPECT_EQ(data.curveLabels, (QStringList{"3", "10", "50", "90", "97"}));
    ASSERT_EQ(data.chart.points.size(), 2u);
    EXPECT_EQ(data.chart.points[0].gestationalDays, 168);
    EXPECT_EQ(data.chart.points[0].value, 22);
    EXPECT_EQ(data.chart.points[1].gestationalDays, 224);
    EXPECT_EQ(data.chart.points[1].value, 20);
    EXPECT_LE(data.low, 20);
    EXPECT_TRUE(view->accessibleDescription().contains(
        QStringLiteral("32+0'da 20 cm, 1. persentilin altında")))
        << view->accessibleDescription().toStdString();
    if (const QString folder = qEnvironmentVariable("NUVELTA_GROWTH_CHART_SHOTS");
        !folder.isEmpty()) {
        EXPECT_TRUE(view->grab().save(folder + QStringLiteral("/fundalHeightChart.png")));
    }
}

TEST_F(SummaryAntenatalChart, the_page_draws_the_chart_under_its_title_and_standard)
{
    if (!PdfTextReadable())
        return;
    twoHeights();
    QString all;
    for (const PdfPage &page : PdfPagesOf(saveAs("pdfButton", QStringLiteral("özet.pdf"))))
        all += page.text() + QLatin1Char(' ');
    EXPECT_TRUE(all.contains(QStringLiteral("Fundus yüksekliği (cm)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("INTERGROWTH-21st (Papageorghiou 2016)")));
}

} // namespace
