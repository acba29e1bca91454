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
