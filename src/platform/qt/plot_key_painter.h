// Paints what a plot says about itself besides its lines (platform/graphics/plot_key.h): the
// band as a light strip under the lines, the target lines over them, and the key in the plot
// box's upper left corner. Onto any painter in client coordinates, so that the window,
// printed pictures and copied pictures show the same.
#pragma once

#include <QRect>

#include "platform/graphics/ticks.h"

class QPainter;

namespace graphics {
class Axes;
}

namespace qtui {

void paintBand(QPainter& painter, const graphics::Axes& axes, const QRect& box,
               const graphics::LinearMap& y);
void paintTargets(QPainter& painter, const graphics::Axes& axes, const QRect& box,
                  const graphics::LinearMap& y);
void paintKey(QPainter& painter, const graphics::Axes& axes, const QRect& box);

}  // namespace qtui
