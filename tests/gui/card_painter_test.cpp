#include "gui/card_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>
#include <set>

#include "rules/types.h"
#include "gui_fixture.h"
#include "support/support.h"

namespace {

// The pixels of an image, for telling pictures apart.
QByteArray Bytes(const QImage& image) {
  const QImage i = image.convertToFormat(QImage::Format_ARGB32);
  return QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes());
}

int OpaquePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 128;
  return n;
}

// Pixels clearly red, or clearly dark, in an image.
int RedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      n += c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
    }
  return n;
}
int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      n += c.alpha() > 128 && c.red() < 70 && c.green() < 70 && c.blue() < 70;
    }
  return n;
}

struct Painter : ::testing::Test {
  void SetUp() override {
    App();
    ASSERT_TRUE(painter.Load()) << "no card deck installed";
  }
  CardPainter painter;
};

}  // namespace

TEST_F(Painter, TheFiftyTwoFacesAreDistinctFullCardsOfTheNaturalSize) {
  std::set<QByteArray> seen;
  for (int face = 0; face < 52; ++face) {
    const QImage image = painter.Face(face);
    EXPECT_EQ(image.size(), QSize(71, 96)) << face;
    EXPECT_GT(OpaquePixels(image), 71 * 96 * 9 / 10) << face;
    seen.insert(Bytes(image));
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST_F(Painter, TheThirteenBacksAreDistinctAndUnlikeAnyFace) {
  std::set<QByteArray> faces, backs;
  for (int face = 0; face < 52; ++face) faces.insert(Bytes(painter.Face(face)));
  for (int design = 53; design <= 65; ++design) {
    const QImage image = painter.Back(design);
    EXPECT_EQ(image.size(), QSize(71, 96)) << design;
    EXPECT_GT(OpaquePixels(image), 71 * 96 * 9 / 10) << design;
    EXPECT_EQ(faces.count(Bytes(image)), 0u) << design;
    backs.insert(Bytes(image));
  }
  EXPECT_EQ(backs.size(), 13u);
  EXPECT_TRUE(painter.Back(52).isNull());
  EXPECT_TRUE(painter.Back(66).isNull());
}

TEST_F(Painter, TheCornerIsTheTopLeftOfTheFaceAndShowsRankAndSuit) {
  std::set<QByteArray> corners;
  for (int face = 0; face < 52; ++face) {
    // Three times the natural size: the corner is 40 x 84 pixels of the card.
    const QImage corner = painter.Corner(face, QSize(40, 84));
    const QImage card = painter.Face(face, QSize(213, 288));
    EXPECT_EQ(Bytes(corner), Bytes(card.copy(0, 0, 40, 84))) << face;
    corners.insert(Bytes(corner));
    const int suit = face % 4 + 1;
    if (suit == 2 || suit == 3)
      EXPECT_GT(RedPixels(corner), 40) << face;
    else
      EXPECT_GT(DarkPixels(corner), 40) << face;
  }
  EXPECT_EQ(corners.size(), 52u);  // every rank and suit tells itself apart
}

TEST_F(Painter, FollowsTheLibrarysNumbering) {
  QSvgRenderer deck(QString("/usr/share/carddecks/svg-standard/standard.svgz"));
  ASSERT_TRUE(deck.isValid());
  const struct {
    int suit, rank;
    const char* element;
  } cases[] = {{1, 13, "1_club"},    {4, 13, "1_spade"},      {1, 1, "2_club"},
               {4, 9, "10_spade"},   {1, 10, "jack_club"},    {2, 11, "queen_diamond"},
               {3, 12, "king_heart"}};
  for (const auto& c : cases) {
    QImage expected(71, 96, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
      QPainter p(&expected);
      p.setRenderHint(QPainter::Antialiasing);
      deck.render(&p, c.element, QRectF(0, 0, 71, 96));
    }
    EXPECT_EQ(Bytes(painter.Face(FaceIndexOf(CardOf(c.suit, c.rank)))), Bytes(expected))
        << c.element;
  }
}

TEST(PainterWithoutDecks, LoadFailsWhenNoDeckIsInstalled) {
  App();
  TempFolder empty;
  CardPainter painter(QStringList{QString::fromStdString(empty.str())});
  EXPECT_FALSE(painter.Load());
  EXPECT_FALSE(painter.Loaded());
}
