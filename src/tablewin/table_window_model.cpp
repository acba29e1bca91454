#include "tablewin/table_window.h"

FormTheHandsModel::FormTheHandsModel() {
  Visible = false;
  card.Visible = false;
  card.Width = 1065;
  card.Height = 1440;
  PicSmallCard.Visible = false;
  PicSmallCard.Width = 200;
  PicSmallCard.Height = 420;
  PictureoftheBid.Visible = false;
  PictureoftheBid.Width = 300;
  PictureoftheBid.Height = 360;
  for (auto& pile : PicTricksTaken) {
    pile.Width = 285;
    pile.Height = 360;
    pile.Visible = false;
    pile.Stretch = true;
  }
  for (auto& image : cards) image.Stretch = true;
  for (auto& image : PictureofBid) image.Stretch = true;
  static const char* const letters[] = {"N", "o", "r", "t", "h", "S", "o", "u", "t", "h", "West", "East"};
  for (int i = 1; i <= 12; ++i) {
    LabelDirection[i].Caption = letters[i - 1];
    LabelDirection[i].FontBold = true;
    LabelDirection[i].Visible = false;
  }
  for (auto& label : LabelTextofBid) label.FontBold = true;
  for (Control* label : {&LabelLevel, &LabelSuit, &LabelDoubled}) {
    label->Width = 330;
    label->Height = 330;
    label->FontSize = 13.5;
    label->Visible = false;
  }
  LabelVulnerable.FontSize = 12;
  LabelVulnerable.FontBold = true;
  TxtGameNumber.Width = 645;
  TxtGameNumber.Height = 330;
  ComRewind.Caption = "OOPS";
  ComRewind.Visible = false;
  CommandProblem.Caption = "Play Default";
  CommandProblem.Visible = false;
  ComReviewLastTrick.Caption = " Review Last Trick";
  ComReviewLastTrick.Width = 960;
  ComReviewLastTrick.Height = 645;
  ComReviewLastTrick.Visible = false;
}
