#include "pdfwords.h"
#include "summaryvisitsfixture.h"
#include "ui/summary/growthchartview.h"
#include "ui/summary/summaryreport.h"
#include "ui/summary/summarywindow.h"
#include "ui/widgets/looks.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

// The weight gained and the blood pressure of the antenatal visits, each a
// chart after the fundal height's: the gain against the IOM 2009 band of her
// BMI category, the pressures against ACOG's 140/90 and 160/110 mmHg, on
// weeks that take in the first trimester's visit; in the window, on the page
// and in the copied HTML.
namespace {

class SummaryVisitCharts : public SummaryVisits {
protected:
    // 162 cm and 60 kg before pregnancy; visits at 10+0, 24+0 and 32+0, the
    // last with 150/95 mmHg.
    void threeVisits()
    {
        keyIn("height", "162");
        keyIn("prePregnancyWeight", "60");
        const struct {
            int days;
            const char *weight;
            const char *systolic;
            const char *diastolic;
        } visits[] = {{70, "61", "118", "76"}, {168, "66", "124", "80"}, {224, "71", "150", "95"}};
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                click("addVisitButton");
            visitOn(i + 1, visits[i].days);
            keyIn(named("visitWeight", i + 1).toLatin1().constData(), visits[i].weight);
            keyIn(named("visitSystolic", i + 1).toLatin1().constData(), visits[i].systolic);
            keyIn(named("visitDiastolic", i + 1).toLatin1().constData(), visits[i].diastolic);
        }
        ASSERT_TRUE(in<QLabel>(QStringLiteral("summaryError"))->isHidden())
            << label("summaryError").toStdString();
    }

    GrowthChartView *chart(const char *name) const
    {
        return window->findChild<GrowthChartView *>(QLatin1String(name));
    }

    // The first-trimester visit at 10+0 stands inside the plot, at its
    // place on the axis of 4+0 to 42+0; each point is painted in its
    // shape's colour.
    static void expectPointsPainted(GrowthChartView *view, const std::vector<QColor> &colours)
    {
        QCoreApplication::processEvents();
        const GrowthChartData &data = view->data();
        const GrowthChartPlaces places =
            PlaceGrowthChart(data, ScreenGrowthChartStyle(view->font(), view->palette()), view,
                             QRectF(view->rect()));
        ASSERT_EQ(places.dots.size(), static_cast<qsizetype>(colours.size()));
        const QImage picture = view->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const QPointF dot = places.dots[static_cast<qsizetype>(i)];
            const int days = data.chart.points[i].gestationalDays;
            EXPECT_NEAR(dot.x(),
                        places.plot.left() + places.plot.width() * (days - 28) / (294.0 - 28), 0.5)
                << i;
            EXPECT_TRUE(places.plot.contains(dot)) << i;
            EXPECT_EQ(picture.pixelColor((dot * ratio).toPoint()).rgb(), colours[i].rgb()) << i;
        }
        if (const QString folder = qEnvironmentVariable("NUVELTA_GROWTH_CHART_SHOTS");
            !folder.isEmpty()) {
            EXPECT_TRUE(view->grab().save(QStringLiteral("%1/%2-scale%3.png")
                                              .arg(folder, view->objectName())
                                              .arg(qRound(ratio))));
        }
    }
};

TEST_F(SummaryVisitCharts, the_weight_gain_is_a_point_at_each_visit_against_the_iom_band)
{
    EXPECT_EQ(chart("weightGainChart"), nullptr);
    threeVisits();
    GrowthChartView *view = chart("weightGainChart");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisibleTo(window.get()));
    const GrowthChartData &data = view->data();
    EXPECT_EQ(data.title, QStringLiteral("Kilo artışı (kg)"));
    EXPECT_EQ(data.standard, QStringLiteral("IOM 2009, normal kilolu"));
    ASSERT_EQ(data.chart.curves.size(), 2u);
    // At 40+0 the band of normal weight: 0.5–2 kg and 26 weeks of 0.35–0.50.
    EXPECT_NEAR(data.chart.curves[0].samples.back().value, 9.6, 1e-9);
    EXPECT_NEAR(data.chart.curves[1].samples.back().value, 15.0, 1e-9);
    ASSERT_EQ(data.chart.points.size(), 3u);
    const double gains[] = {1, 6, 11};
    const int ages[] = {70, 168, 224};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data.chart.points[i].gestationalDays, ages[i]);
        EXPECT_NEAR(data.chart.points[i].value, gains[i], 1e-9);
    }
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Kilo artışı eğrisi"));
    EXPECT_EQ(view->accessibleDescription(),
              QStringLiteral("Kilo artışı (gebelik öncesi VKİ 22,9, normal kilolu): 10+0'da 1 kg, "
                             "ilk üç ayda beklenen artış toplam 0,5–2 kg; 24+0'da 6 kg, beklenen "
                             "4–7 kg aralığında; 32+0'da 11 kg, beklenen 6,8–11 kg aralığında "
                             "(IOM 2009)"));
    expectPointsPainted(view,
                        {Look::GrowthFirstFetus, Look::GrowthFirstFetus, Look::GrowthFirstFetus});

    // Without her height the BMI is not known: no band, no chart.
    type(QStringLiteral("height"), QString());
    EXPECT_FALSE(chart("weightGainChart") && chart("weightGainChart")->isVisibleTo(window.get()));
}

TEST_F(SummaryVisitCharts, the_blood_pressures_stand_against_the_limit_lines_each_named)
{
    threeVisits();
    GrowthChartView *view = chart("bloodPressureChart");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisibleTo(window.get()));
    const GrowthChartData &data = view->data();
    EXPECT_EQ(data.title, QStringLiteral("Kan basıncı (mmHg)"));
    EXPECT_EQ(data.standard, QStringLiteral("ACOG 2020"));
    EXPECT_EQ(data.legend, (QStringList{"Sistolik", "Diyastolik"}));
    EXPECT_EQ(data.curveLabels, (QStringList{"90", "110", "140", "160"}));
    EXPECT_TRUE(data.bands.isEmpty());
    ASSERT_EQ(data.chart.curves.size(), 4u);
    for (const nuvelta::GrowthChartCurve &line : data.chart.curves) {
        ASSERT_EQ(line.samples.size(), 2u);
        EXPECT_EQ(line.samples.front().value, line.samples.back().value);
    }
    EXPECT_EQ(data.chart.curves[2].samples.front().value, 140);
    EXPECT_LE(data.low, 76);
    EXPECT_GT(data.high, 160) << "the severe line inside the plot, not on its frame";
    ASSERT_EQ(data.chart.points.size(), 6u);
    EXPECT_EQ(data.chart.points[4].value, 150);
    EXPECT_EQ(data.chart.points[5].value, 95);
    EXPECT_EQ(data.chart.points[5].gestationalDays, 224);
    EXPECT_EQ(view->accessibleDescription(),
              QStringLiteral("Kan basıncı: 10+0'da 118/76 mmHg; 24+0'da 124/80 mmHg; 32+0'da "
                             "150/95 mmHg, 20. haftadan sonra 140/90 mmHg ve üzeri, gebelik "
                             "hipertansiyonu ölçütünde (ACOG PB 222, 2020)"));
    expectPointsPainted(view,
                        {Look::GrowthFirstFetus, Look::GrowthSecondFetus, Look::GrowthFirstFetus,
                         Look::GrowthSecondFetus, Look::GrowthFirstFetus, Look::GrowthSecondFetus});

    // The charts come after the fundal height's, in the window's order.
    keyIn("visitFundalHeight_3", "29");
    QStringList names;
    for (const GrowthChartData &shown : window->report().growthCharts)
        names << shown.objectName;
    EXPECT_EQ(names, (QStringList{"fundalHeightChart", "weightGainChart", "bloodPressureChart"}));
    if (const QString folder = qEnvironmentVariable("NUVELTA_GROWTH_CHART_SHOTS");
        !folder.isEmpty()) {
        QCoreApplication::processEvents();
        auto *results = in<QScrollArea>(QStringLiteral("summaryResultsScroll"));
        results->verticalScrollBar()->setValue(results->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/summary-visit-charts.png")));
    }
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(SummaryVisitCharts, a_weight_typed_paints_the_weight_chart_again_and_not_the_others)
{
    threeVisits();
    auto *results = in<QScrollArea>(QStringLiteral("summaryResultsScroll"));
    QTest::qWait(50);
    results->verticalScrollBar()->setValue(results->verticalScrollBar()->maximum());
    QTest::qWait(50);
    ASSERT_FALSE(chart("weightGainChart")->visibleRegion().isEmpty());
    ASSERT_FALSE(chart("bloodPressureChart")->visibleRegion().isEmpty());
    PaintCounter weight;
    PaintCounter pressure;
    chart("weightGainChart")->installEventFilter(&weight);
    chart("bloodPressureChart")->installEventFilter(&pressure);
    type(QStringLiteral("visitWeight_3"), QStringLiteral("72"));
    EXPECT_EQ(chart("weightGainChart")->data().chart.points.back().value, 12);
    // The window paints what changed at its next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return weight.paints > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(pressure.paints, 0);
}

TEST_F(SummaryVisitCharts, the_copied_html_and_the_page_draw_both_with_their_sentences)
{
    threeVisits();
    click("copyButton");
    const QString html = QApplication::clipboard()->mimeData()->html();
    QStringList alternatives;
    const QRegularExpression picture(
        QStringLiteral("<img src=\"data:image/png;base64,[^\"]+\" "
                       "width=\"\\d+\" height=\"\\d+\" alt=\"([^\"]*)\">"));
    for (auto match = picture.globalMatch(html); match.hasNext();)
        alternatives << match.next().captured(1);
    const auto described = [&](const QString &start) {
        return std::any_of(alternatives.cbegin(), alternatives.cend(),
                           [&](const QString &alt) { return alt.startsWith(start); });
    };
    EXPECT_TRUE(described(QStringLiteral("Kilo artışı (gebelik öncesi VKİ 22,9"))) << html.size();
    EXPECT_TRUE(described(QStringLiteral("Kan basıncı: 10+0'da 118/76 mmHg")));
    // No scan has a growth curve here: the heading names the visits' charts
    // alone, in the window, the copy and on the page.
    const QString heading = QStringLiteral("Gebe izlem grafikleri");
    EXPECT_EQ(in<QGroupBox>(QStringLiteral("growthChartGroup"))->title(), heading);
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>") + heading + QStringLiteral("</h2>")));

    if (!PdfTextReadable())
        return;
    const QString path = saveAs("pdfButton", QStringLiteral("izlem.pdf"));
    if (const QString copy = qEnvironmentVariable("NUVELTA_VISIT_CHARTS_PDF"); !copy.isEmpty()) {
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy)) << copy.toStdString();
    }
    QString all;
    for (const PdfPage &page : PdfPagesOf(path))
        all += page.text() + QLatin1Char(' ');
    // poppler writes the font's "fi" ligature as one character.
    all = all.normalized(QString::NormalizationForm_KC);
    for (const QString &text :
         {heading, QStringLiteral("Kilo artışı (kg)"), QStringLiteral("IOM 2009, normal kilolu"),
          QStringLiteral("Kan basıncı (mmHg)"), QStringLiteral("ACOG 2020"),
          QStringLiteral("Sistolik"), QStringLiteral("Diyastolik")})
        EXPECT_TRUE(all.contains(text)) << text.toStdString() << " in " << all.toStdString();
    EXPECT_TRUE(
        all.simplified().contains(QStringLiteral("32+0'da 150/95 mmHg, 20. haftadan sonra")))
        << all.toStdString();
}

TEST(GrowthChartsHeading, names_the_growth_curves_the_visits_charts_or_both)
{
    GrowthChartData growth;
    GrowthChartData readings;
    readings.visitReadings = true;
    EXPECT_EQ(GrowthChartsTitle({growth}), QStringLiteral("Büyüme eğrileri"));
    EXPECT_EQ(GrowthChartsTitle({}), QStringLiteral("Büyüme eğrileri"));
    EXPECT_EQ(GrowthChartsTitle({growth, readings}),
              QStringLiteral("Büyüme eğrileri ve gebe izlem grafikleri"));
    EXPECT_EQ(GrowthChartsTitle({readings, readings}), QStringLiteral("Gebe izlem grafikleri"));
}

} // namespace
