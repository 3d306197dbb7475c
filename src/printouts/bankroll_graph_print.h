#pragma once

namespace rv {

class Game;

// The bankroll graph is printed several graphs to a page. The page stays open on the printer between
// graphs (and between event handlers) until it is full, the player finishes it, or the program
// closes. No "Confirm ready to print?" precedes these prints.

// Prints the current graph below the last one on the open page (starting a page, with its title,
// when none is open) and sends the page when it is full. Printed to a file while auto-printing, a full
// page stays in the file and the next graph starts a new page of it, so that a run's pages make one
// file. A failure ends the print quietly, leaving the page count as it was; the error is recorded in
// the last-error text.
void PrintBankrollGraph(Game& game);

// Asked when a page is open: how many graphs fit and how many are on the page, and whether to send
// it now. Yes ends the print job.
void AskToFinishGraphPage(Game& game);

// The Bankroll window's "Print &Now": the graph, then the finish-page question; a file of full pages
// with no page open on it is then finished and told.
void PrintBankrollGraphNow(Game& game);

// At the end of a Hyper-Drive run and before a new game or the opening of a game, with auto-print on:
// the last graph printed when rolls were made since the last print and the player agrees, then the
// finish-page question; a file of full pages with no page open on it is then finished and told.
void FinishGraphPrinting(Game& game);

// Closing the program: a page still open gets the current graph when auto-print is on; the print
// job then ends in every case.
void EndGraphPrintingAtClose(Game& game);

}  // namespace rv
