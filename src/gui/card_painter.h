// The card painter: card faces and backs drawn from the SVG card decks of
// Debian's kdegames-card-data-kf5 package, in the numbering the table uses.
//
//   Face index  4 * rank + suit - 1 for the deuce (rank 1) to the king
//               (rank 12), suit - 1 for the aces: 0..51.
//   Back        designs 53..65, the backs of thirteen different decks.
//
// A card's natural size is 71 x 96 pixels; the painter draws from the vector
// picture at any size a layout asks for, so a stretched card stays sharp.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <map>
#include <memory>

#include "core/controls.h"

class QSvgRenderer;

class CardPainter {
 public:
  static constexpr QSize kNaturalSize{71, 96};
  static constexpr int kFirstBack = 53;
  static constexpr int kLastBack = 65;

  // The element of a face in the decks: "1_club" (ace) .. "10_club",
  // "jack_club", "queen_club", "king_club".
  static QString FaceElement(int faceIndex);

  // The folders searched for decks (each holding svg-* deck folders).
  static QStringList DefaultDeckFolders();

  explicit CardPainter(QStringList deckFolders = DefaultDeckFolders());
  ~CardPainter();
  CardPainter(const CardPainter&) = delete;
  CardPainter& operator=(const CardPainter&) = delete;

  // Finds a deck with all 52 faces. False when there is none.
  bool Load();
  bool Loaded() const { return faces_ != nullptr; }

  // A face. With `indexAcross`, for the fans of East and West, where each
  // card shows only a strip of its top (or, stacked the other way, of its
  // bottom): the rank and the suit stand side by side in both strips.
  QImage Face(int faceIndex, QSize size = kNaturalSize, bool indexAcross = false) const;
  QImage Back(int design, QSize size = kNaturalSize) const;
  // The index corner of a face, for the compact Faces layout: rank and suit
  // whole, one above the other, on a small card with an edge all round.
  QImage Corner(int faceIndex, QSize size) const;
  // The share of a card's height that a card of an East or West fan shows of
  // the one beneath it.
  static constexpr double kFanStrip = 1.0 / 6;
  // A call symbol: the suit of strain 1..4, "N" for strain 5.
  QImage Symbol(int strain, QSize size) const;

  // What an image control shows, at its size; kept once drawn.
  QPixmap Draw(const Picture& picture, QSize size, bool indexAcross = false);

 private:
  QSvgRenderer* Deck(const QString& deckFolder) const;
  QImage Render(QSvgRenderer* deck, const QString& element, QSize size, QSizeF part) const;

  QStringList deckFolders_;
  mutable std::map<QString, std::unique_ptr<QSvgRenderer>> decks_;
  QSvgRenderer* faces_ = nullptr;
  QHash<QString, QPixmap> drawn_;
};
