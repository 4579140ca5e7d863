/*
 * Shows one help window of fixed HTML text for the whole program. openHelp remembers the dialog
 * while it exists: the first call builds it, and later calls bring the same dialog back to the
 * front. Because the dialog deletes itself on close, openHelp becomes null, and the next call
 * builds a fresh one.
 */
#include "platform/qt/help_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qtui {
namespace {

// A raw string, so the HTML needs no escaping; it is read as UTF-8, and its symbols are written as
// HTML entities.
const char* const kHelpText = R"(
<h2>Meandrix: random walks</h2>
<p>A <b>walk</b> starts at 0 and takes one step at a time: +1 (up) or &minus;1 (down). Each
button draws as many walks as <i>Number of walks</i> says, each with as many positions as
<i>Positions per walk</i> says, and the lines pile up until you press <b>Clear</b>.</p>

<h3>Card counts are chances</h3>
<p>Think of a deck of red and black cards: before each step one card is drawn; red steps up,
black steps down. So the chance of a step up is
<b>red &divide; (red + black)</b>: 26 red and 26 black give 26/52 = 0.50, a fair walk;
27 red and 25 black give 27/52 &asymp; 0.52, a walk that drifts upward.</p>
<p>The chance each pair of boxes gives is shown beside them, under <b>Up-chance</b>, and
changes as you type. A dash (&mdash;) means the counts give no usable chance: a count that is
not a number, is negative, or both counts 0. Point at the dash to see why, and what a run would
do: with no usable chance every step goes down. When a run has used such a box, a warning
under the plot names the box; the result of the run is still shown.</p>

<h3>The models</h3>
<ul>
<li><b>Walk</b> (Random Walk model): one pair of card counts for the whole walk. Blue lines.</li>
<li><b>Biased walk</b> (Biased Random Walk model, Anthropogenic): the same kind of walk from
its own card counts, drawn in red beside the first model's lines (0.2 to the right).</li>
<li><b>Gaia walk</b> (Self-correcting Oscillations model): three pairs of card counts. The
first applies inside the band between the lower and the upper bound, the second above the
upper bound, the third below the lower bound, so a walk that drifts out of the band is pushed
back. Green dotted lines, 0.2 to the left.</li>
</ul>

<h3>The target</h3>
<p>A walk <b>exceeds the target</b> when its highest position is above the target (strictly
above: reaching it is not enough). The sentence under the plot tells how many of the walks of
the last press did, out of how many, and in what percentage.</p>

<h3>The absolute forms</h3>
<p><b>Abs walk</b>, <b>Abs biased walk</b> and <b>Abs Gaia walk</b> judge the <b>distance from
the start</b> instead: they draw how far each walk is from 0, up or down, and a walk exceeds the
target when that distance goes above it.</p>
<p><b>Abs Gaia walk always runs its own fixed settings</b>, whatever the boxes say: 25 walks of
50 positions, target 10, band from &minus;10 to 10, 26 red and 16 black cards inside the band
and below it, 16 red and 26 black above it.</p>

<h3>Keys</h3>
<table>
<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>go from box to box and button to button</td></tr>
<tr><td><b>Enter</b>, <b>Space</b></td><td>press the button that has the focus</td></tr>
<tr><td><b>Esc</b></td><td>stop a long run (the walks drawn so far stay)</td></tr>
<tr><td><b>Ctrl+C</b></td><td>copy the picture of the plot (in a box: copy its text)</td></tr>
<tr><td><b>Ctrl+S</b></td><td>save the picture of the plot as PNG, SVG or PDF</td></tr>
<tr><td><b>F1</b></td><td>this help</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>quit</td></tr>
</table>
)";

// A QPointer, so it turns null by itself once the dialog is deleted on close or with its parent.
QPointer<QDialog> openHelp;

}  // namespace

void showHelp(QWidget* parent) {
  if (!openHelp) {
    // Qt::Window makes it a top-level window of its own even with a parent, while the parent still
    // owns it and deletes it.
    auto* dialog = new QDialog(parent, Qt::Window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("HelpWindow"));
    dialog->setWindowTitle(QStringLiteral("Meandrix help"));
    auto* text = new QTextBrowser(dialog);
    text->setHtml(QString::fromUtf8(kHelpText));
    // With this off, clicking a link does not replace the help text inside the browser.
    text->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so it emits rejected; close then deletes the dialog
    // through WA_DeleteOnClose.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Only the first size; the user may resize it freely afterwards.
    dialog->resize(560, 600);
    openHelp = dialog;
  }
  // When the dialog already exists, `parent` is ignored and the open dialog is shown and raised
  // instead of a second one.
  openHelp->show();
  openHelp->raise();
  openHelp->activateWindow();
}

}  // namespace qtui
