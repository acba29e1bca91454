/*
 * Turns playing-card faces, card corners, card backs and bid strain symbols into pixmaps of a
 * requested size. Faces and backs are rendered from SVG decks found in the deck folders; corners
 * and symbols are drawn here with QPainter and need no deck. Draw is the way in that remembers its
 * results: it builds a key, sends the picture to the method for its kind and keeps the pixmap.
 * Load has to come first, because it picks the deck that faces use and backs fall back on, and a
 * face drawn before it would be kept as a transparent picture.
 */
#include "gui/card_painter.h"

#include <QDir>
#include <algorithm>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "gui/model_view.h"
#include "tablewin/call_symbols.h"

namespace {

// Decks tried for the faces, best first.
const char* const kFaceDecks[] = {"svg-standard", "svg-xskat-french", "svg-oxygen-white",
                                  "svg-nicu-white", "svg-jolly-royal"};

// The deck whose back is each design, 53 to 65.
const char* const kBackDecks[] = {
    "svg-oxygen-white", "svg-nicu-ornamental", "svg-oxygen",   "svg-oxygen-air",
    "svg-standard",     "svg-nicu-white",      "svg-jolly-royal", "svg-gm-paris",
    "svg-konqi-modern", "svg-penguins",        "svg-tigullio-international",
    "svg-xskat-french", "svg-xskat-german"};
// Back indexes the deck table by design less kFirstBack after checking only the design range, so
// the table and the range must grow together.
static_assert(std::size(kBackDecks) == CardPainter::kLastBack - CardPainter::kFirstBack + 1);

// In the order of faceIndex % 4, and spelled as the decks' element ids end.
const char* const kSuitNames[] = {"club", "diamond", "heart", "spade"};

// The rank and suit of a face as this program draws them itself.
struct IndexMark {
  QString rank;
  QString suit;
  QColor colour;
};

// A face index counts four suits to a rank, from the ace up: 38 gives 38 / 4 = 9, the "10", and 38
// % 4 = 2, the heart, in red. The caller must pass 0 to 51, as nothing is checked here.
IndexMark IndexOf(int faceIndex) {
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  static const char16_t kSuits[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
  const int suit = faceIndex % 4;
  const bool red = suit == 1 || suit == 2;
  return {kRanks[faceIndex / 4], QString(QChar(kSuits[suit])),
          red ? QColor(204, 0, 0) : QColor(0, 0, 0)};
}

QFont IndexFont() {
  QFont font("DejaVu Sans");
  font.setBold(true);
  // The size hardly matters to the result, since FillText measures the outlines and scales them to
  // their box.
  font.setPixelSize(100);
  return font;
}

// Fills `text` into `box`, centred: its letters as tall as the box lets a
// capital be (every rank the same height), narrower where the box is narrow.
void FillText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour) {
  QPainterPath path;
  path.addText(0, 0, IndexFont(), text);
  const QRectF ink = path.boundingRect();
  // Text without ink has no width or height to divide by below.
  if (ink.isEmpty() || box.width() <= 0 || box.height() <= 0) return;
  QPainterPath capital;
  capital.addText(0, 0, IndexFont(), "K");
  // The height of the K sets the common scale. The ink's own height takes over for a glyph taller
  // than the K, and its width for a wide one such as "10" in a narrow box.
  const double scale = std::min({box.height() / capital.boundingRect().height(),
                                 box.height() / ink.height(), box.width() / ink.width()});
  // The steps apply to the path in reverse order: the ink's centre moves to the origin, is scaled
  // there, then lands on the centre of the box.
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-ink.center().x(), -ink.center().y());
  p.fillPath(t.map(path), colour);
}

// The rank and the suit side by side in `box`, on the card's white.
void PaintIndexAcross(QPainter& p, const QRectF& box, int faceIndex) {
  const IndexMark mark = IndexOf(faceIndex);
  p.fillRect(box, Qt::white);
  const QRectF inner = box.adjusted(box.height() * 0.08, box.height() * 0.08,
                                    -box.height() * 0.08, -box.height() * 0.08);
  // Two characters get more room. In a box 20 high the inner height is 16.8, so "10" gets 25.2
  // across and the other ranks 14.28; the suit follows after a gap of 2.52.
  const double rankWidth = inner.height() * (mark.rank.size() > 1 ? 1.5 : 0.85);
  FillText(p, mark.rank, QRectF(inner.left(), inner.top(), rankWidth, inner.height()), mark.colour);
  FillText(p, mark.suit,
           QRectF(inner.left() + rankWidth + inner.height() * 0.15, inner.top(), inner.height(),
                  inner.height()),
           mark.colour);
}

bool HasAllFaces(QSvgRenderer& deck) {
  if (!deck.isValid()) return false;
  for (int f = 0; f < 52; ++f)
    if (!deck.elementExists(CardPainter::FaceElement(f))) return false;
  // A deck without a back is refused too, because Back falls back on the face deck when a design's
  // own deck fails.
  return deck.elementExists("back");
}

}  // namespace

// The element id of a face in the decks, with the ace as "1". Index 41 has rank 10 and suit 1, so
// its value is 11 and the id is "jack_diamond".
QString CardPainter::FaceElement(int faceIndex) {
  const QString suit = kSuitNames[faceIndex % 4];
  const int rank = faceIndex / 4;  // 0 the ace, 1 the deuce .. 12 the king
  if (rank == 0) return "1_" + suit;
  const int value = rank + 1;
  if (value <= 10) return QString::number(value) + "_" + suit;
  static const char* const court[] = {"jack", "queen", "king"};
  return QString(court[value - 11]) + "_" + suit;
}

// Deck searches these folders in order, so a deck in an earlier one hides its namesake in a later
// one.
QStringList CardPainter::DefaultDeckFolders() {
  QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                  "carddecks", QStandardPaths::LocateDirectory);
  if (!folders.contains("/usr/share/carddecks")) folders << "/usr/share/carddecks";
  return folders;
}

CardPainter::CardPainter(QStringList deckFolders) : deckFolders_(std::move(deckFolders)) {}
CardPainter::~CardPainter() = default;

// Finds a deck by folder name, reading it at the first request. The renderer stays owned by
// decks_, so the returned pointer, which Load keeps in faces_, must not be deleted by the caller.
QSvgRenderer* CardPainter::Deck(const QString& deckFolder) const {
  auto found = decks_.find(deckFolder);
  if (found != decks_.end()) return found->second.get();
  std::unique_ptr<QSvgRenderer> deck;
  for (const QString& root : deckFolders_) {
    const QDir dir(QDir(root).filePath(deckFolder));
    const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files);
    if (files.isEmpty()) continue;
    deck = std::make_unique<QSvgRenderer>(dir.filePath(files.first()));
    if (deck->isValid()) break;
    // Dropping the unreadable deck lets the next root be tried, and leaves null if none is left.
    deck.reset();
  }
  // Taken before the move, which empties deck. A null is stored as well, so a missing deck is not
  // searched for again.
  QSvgRenderer* result = deck.get();
  decks_[deckFolder] = std::move(deck);
  return result;
}

bool CardPainter::Load() {
  faces_ = nullptr;
  for (const char* name : kFaceDecks) {
    QSvgRenderer* deck = Deck(name);
    if (deck && HasAllFaces(*deck)) {
      faces_ = deck;
      break;
    }
  }
  return Loaded();
}

// Without a deck the image is left transparent. A `part` smaller than the natural size enlarges
// the card and crops it to its top left: half the natural width doubles sx, and the left half
// fills the image.
QImage CardPainter::Render(QSvgRenderer* deck, const QString& element, QSize size,
                           QSizeF part) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!deck || size.isEmpty()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Draw the whole card so that `part` of its natural size fills the image.
  const double sx = size.width() / part.width();
  const double sy = size.height() / part.height();
  deck->render(&painter, element,
               QRectF(0, 0, kNaturalSize.width() * sx, kNaturalSize.height() * sy));
  return image;
}

QImage CardPainter::Face(int faceIndex, QSize size, bool indexAcross) const {
  if (faceIndex < 0 || faceIndex > 51) return {};
  QImage image = Render(faces_, FaceElement(faceIndex), size, kNaturalSize);
  // An empty size gives a null image, which a painter cannot draw on.
  if (!indexAcross || image.isNull()) return image;
  // The strip a fan leaves in view, inside the card's edge, at its top left
  // and turned round at its bottom right.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  const double strip = h * kFanStrip;
  const QRectF box(w * 0.06, h * 0.012, w * 0.62, strip - h * 0.024);
  PaintIndexAcross(p, box, faceIndex);
  // Moving the origin to the bottom right corner and turning by 180 degrees makes the same box
  // land in the opposite corner, upside down.
  p.translate(w, h);
  p.rotate(180);
  PaintIndexAcross(p, box, faceIndex);
  return image;
}

QImage CardPainter::Corner(int faceIndex, QSize size) const {
  if (faceIndex < 0 || faceIndex > 51 || size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // At 80 by 120 the pen is 2 wide; the card is drawn in by half of that, 1, so that the outline
  // is not cut off at the image's edge.
  const double pen = std::max(1.0, std::min(w, h) / 40);
  const QRectF card = QRectF(0, 0, w, h).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  const double radius = std::min(w, h) * 0.12;
  p.setPen(QPen(QColor(32, 32, 32), pen));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, radius, radius);
  // The rank over the suit, each whole, with the card's white around them.
  const IndexMark mark = IndexOf(faceIndex);
  const QRectF inner = card.adjusted(w * 0.12, h * 0.1, -w * 0.12, -h * 0.1);
  // The rank takes 52% of the inner height, the gap 6% and the suit the remaining 42%.
  const double rankHeight = inner.height() * 0.52;
  FillText(p, mark.rank, QRectF(inner.left(), inner.top(), inner.width(), rankHeight), mark.colour);
  FillText(p, mark.suit,
           QRectF(inner.left(), inner.top() + rankHeight + inner.height() * 0.06, inner.width(),
                  inner.height() - rankHeight - inner.height() * 0.06),
           mark.colour);
  return image;
}

// A design outside the range gives a null image. When the design's deck is absent or has no back,
// the face deck's back stands in.
QImage CardPainter::Back(int design, QSize size) const {
  if (design < kFirstBack || design > kLastBack) return {};
  QSvgRenderer* deck = Deck(kBackDecks[design - kFirstBack]);
  if (!deck || !deck->elementExists("back")) deck = faces_;
  return Render(deck, "back", size, kNaturalSize);
}

// Strains 1 to 4 are the suits and 5 is drawn as the letter N; other values leave the image
// transparent.
QImage CardPainter::Symbol(int strain, QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (strain < 1 || strain > 5 || size.isEmpty()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (strain == 5) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(size.height() * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, "N");
    return image;
  }
  // The suit drawn from its lines, boxes and circles on the symbol surface,
  // stretched to the image; what the drawing cuts away in the table's colour
  // is cleared, so that the table shows through.
  const SymbolDrawing drawing = CallSymbol(strain);
  const double sx = static_cast<double>(size.width()) / kSymbolSurfaceWidth;
  const double sy = static_cast<double>(size.height()) / kSymbolSurfaceHeight;
  // A pen has a single width, so it takes the mean of the two stretches: 2 across and 1 down widen
  // it by 1.5.
  const double twipsPerPen = kTwipsPerPixel * (sx + sy) / 2;
  const QColor ink = ColorOf(drawing.ink);
  for (const SymbolStroke& stroke : drawing.strokes) {
    // Clearing strokes erase what earlier ones drew, so the strokes must be painted in their given
    // order.
    painter.setCompositionMode(stroke.background ? QPainter::CompositionMode_Clear
                                                 : QPainter::CompositionMode_SourceOver);
    QPen pen(ink, stroke.penPixels * twipsPerPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Set afresh for each stroke, because the disk case below leaves the painter without a pen.
    painter.setPen(pen);
    switch (stroke.kind) {
      case SymbolStroke::Kind::Box: {
        const QRectF box(QPointF(stroke.x1 * sx, stroke.y1 * sy), QPointF(stroke.x2 * sx, stroke.y2 * sy));
        painter.setBrush(ink);
        painter.drawRect(box.normalized());
        break;
      }
      case SymbolStroke::Kind::Circle: {
        const QPointF centre(stroke.x1 * sx, stroke.y1 * sy);
        const double halfPen = pen.widthF() / 2;
        // The disk keeps the outer edge that the line would have had: a scaled radius of 3 with a
        // pen 8 wide gives a disk of radius 7.
        if (halfPen >= stroke.r * std::min(sx, sy)) {
          // A line wider than the circle leaves no hole: a disk.
          painter.setPen(Qt::NoPen);
          painter.setBrush(ink);
          painter.drawEllipse(centre, stroke.r * sx + halfPen, stroke.r * sy + halfPen);
        } else {
          painter.setBrush(Qt::NoBrush);
          painter.drawEllipse(centre, stroke.r * sx, stroke.r * sy);
        }
        break;
      }
      case SymbolStroke::Kind::Line:
        painter.drawLine(QPointF(stroke.x1 * sx, stroke.y1 * sy), QPointF(stroke.x2 * sx, stroke.y2 * sy));
        break;
    }
  }
  return image;
}

QPixmap CardPainter::Draw(const Picture& picture, QSize size, bool indexAcross) {
  if (picture.kind == Picture::Kind::None || size.isEmpty()) return {};
  // The flag changes faces only; clearing it for other kinds keeps one picture from being stored
  // under two keys.
  indexAcross = indexAcross && picture.kind == Picture::Kind::Face;
  const QString key = QString("%1/%2/%3x%4/%5")
                          .arg(static_cast<int>(picture.kind))
                          .arg(picture.index)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(indexAcross);
  auto found = drawn_.find(key);
  // Null pixmaps from an index out of range are kept and returned here as well.
  if (found != drawn_.end()) return *found;
  QImage image;
  switch (picture.kind) {
    case Picture::Kind::Face: image = Face(picture.index, size, indexAcross); break;
    case Picture::Kind::Corner: image = Corner(picture.index, size); break;
    case Picture::Kind::Back: image = Back(picture.index, size); break;
    case Picture::Kind::Symbol: image = Symbol(picture.index, size); break;
    case Picture::Kind::None: break;
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  drawn_.insert(key, pixmap);
  return pixmap;
}
