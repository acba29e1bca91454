// The reasons window FormWhy ("Why Would I do that"): five stacked text
// panes beside the table. Each pane is given one kind of text for the
// auction and one for the play (Options.WhyPanes); the user moves a kind to
// another pane by dragging a pane's text onto it and sizes the panes by
// dragging the gaps between them. Places and heights are twips, in the
// window's own coordinates.
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

struct FormWhyModel : WindowFrame {
  Arr<Control, 1, 5> TextWhyWouldIDoThat{};

  // A border being dragged: the two panes beside it, the last height seen
  // and how far the border may go.
  bool PaneDragActive = false;
  int DragUpperPane = 0;
  int DragLowerPane = 0;
  int DragLastY = 0;
  int DragTopLimit = 0;
  int DragBottomLimit = 0;
  // The window is fitting itself beside the table.
  bool ResizeBusy = false;

  FormWhyModel();

  // Refills the panes for the seat to act with the latest texts.
  void RefreshForm(TableGame& g);
  // Lays the panes out from Options.WhyPanes in the window's height.
  void WhatWhyPercent(TableGame& g);
  // Fits the window into the width the table leaves beside it.
  void ResizeWhy(TableGame& g);
  // Puts the window back in its place: at the top, right of the table with
  // a 2-pixel gap, the main window's height less 50 pixels.
  void DockBesideTable(TableGame& g);

  // Loading and unloading; a close request is refused while "Show &Reasons"
  // is checked, unless the program is ending.
  void Form_Load(TableGame& g);
  void Form_Unload(TableGame& g);
  void QueryUnload(TableGame& g, bool& cancel);
  // The window never keeps the focus: it passes it to the bidding box, the
  // table or the continue window. Losing it hides the window while
  // "Show &Reasons" is unchecked.
  void Form_GotFocus(TableGame& g);
  void Form_LostFocus(TableGame& g);

  // The mouse on the window's background, at height y: a press between two
  // panes starts dragging their border, a move drags it, a release ends it.
  void Form_MouseDown(TableGame& g, int y);
  void Form_MouseMove(TableGame& g, int y);
  void Form_MouseUp(TableGame& g);
  // A press on pane k; its release at height y from the pane's top moves
  // the pane's kind of text to the pane it was released over.
  void Pane_MouseDown(TableGame& g, int k);
  void Pane_MouseUp(TableGame& g, int k, int y);
};

// Loads the reasons window when it is not loaded, shows it and fits it
// beside the table.
void ShowWhyWindow(TableGame& g);
