#include "gui/card_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>
#include <set>
#include <string>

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

// The ink of the suit's colour in an image.
int SuitInk(const QImage& image, int face) {
  const int suit = face % 4 + 1;
  return suit == 2 || suit == 3 ? RedPixels(image) : DarkPixels(image);
}

TEST_F(Painter, TheCornerShowsRankAndSuitWholeOnACardWithAnEdgeAllRound) {
  std::set<QByteArray> corners;
  for (int face = 0; face < 52; ++face) {
    const QImage corner = painter.Corner(face, QSize(44, 44));
    ASSERT_EQ(corner.size(), QSize(44, 44));
    corners.insert(Bytes(corner));
    // An edge on every side, the bottom one included.
    for (const QPoint edge : {QPoint(22, 0), QPoint(22, 43), QPoint(0, 22), QPoint(43, 22)})
      EXPECT_LT(QColor(corner.pixel(edge)).lightness(), 100)
          << face << " edge at " << edge.x() << "," << edge.y();
    // Inside it (short of its rounded corners), white above and below the
    // rank and the suit: nothing is cut.
    const QImage inside = corner.copy(2, 2, 40, 40);
    for (int x = 6; x < 34; ++x)
      for (const int y : {0, 1, 38, 39})
        EXPECT_GT(QColor(inside.pixel(x, y)).lightness(), 200) << face << " at " << x << "," << y;
    EXPECT_GT(SuitInk(inside, face), 100) << face;
  }
  EXPECT_EQ(corners.size(), 52u);  // every rank and suit tells itself apart
}

TEST_F(Painter, AFaceOfAnEastOrWestFanShowsRankAndSuitInTheStripThatStaysInView) {
  // A card of the fan shows a sixth of its height of the one beneath, at
  // its top, or at its bottom when the fan is stacked the other way.
  const QSize size(106, 144);
  const int strip = 144 / 6;
  std::set<QByteArray> tops, bottoms;
  for (int face = 0; face < 52; ++face) {
    const QImage card = painter.Face(face, size, true);
    ASSERT_EQ(card.size(), size);
    const QImage top = card.copy(0, 0, 106, strip);
    const QImage bottom = card.copy(0, 144 - strip, 106, strip).mirrored(true, true);
    tops.insert(Bytes(top));
    bottoms.insert(Bytes(bottom));
    EXPECT_GT(SuitInk(top, face), 40) << face;
    EXPECT_GT(SuitInk(bottom, face), 40) << face;
  }
  // Each strip alone tells every rank and suit apart.
  EXPECT_EQ(tops.size(), 52u);
  EXPECT_EQ(bottoms.size(), 52u);
  // North's and South's fans show a strip of the left, where the deck's own
  // index already stands: their faces are the deck's.
  EXPECT_EQ(Bytes(painter.Face(7, size)), Bytes(painter.Face(7, size, false)));
}

TEST(PainterNumbering, EachCardsFaceIndexNamesItsOwnPicture) {
  const struct {
    int suit, rank, face;
    const char* element;
  } cases[] = {{1, 13, 0, "1_club"},          {4, 13, 3, "1_spade"},
               {1, 1, 4, "2_club"},           {2, 1, 5, "2_diamond"},
               {4, 9, 39, "10_spade"},        {1, 10, 40, "jack_club"},
               {2, 11, 45, "queen_diamond"},  {3, 12, 50, "king_heart"},
               {4, 12, 51, "king_spade"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FaceIndexOf(CardOf(c.suit, c.rank)), c.face) << c.element;
    EXPECT_EQ(CardPainter::FaceElement(c.face).toStdString(), c.element) << c.face;
  }
  // Every card has a picture of its own, and every picture is in the deck.
  QSvgRenderer deck(QString("/usr/share/carddecks/svg-standard/standard.svgz"));
  ASSERT_TRUE(deck.isValid());
  std::set<std::string> elements;
  for (int card = 1; card <= 52; ++card) {
    const QString element = CardPainter::FaceElement(FaceIndexOf(card));
    EXPECT_TRUE(deck.elementExists(element)) << element.toStdString();
    elements.insert(element.toStdString());
  }
  EXPECT_EQ(elements.size(), 52u);
}

TEST(PainterWithoutDecks, LoadFailsWhenNoDeckIsInstalled) {
  App();
  TempFolder empty;
  CardPainter painter(QStringList{QString::fromStdString(empty.str())});
  EXPECT_FALSE(painter.Load());
  EXPECT_FALSE(painter.Loaded());
}
