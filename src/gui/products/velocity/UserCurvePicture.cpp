/*
 * Keeps a copy of a UserCurve and paints it in a small fixed-size square: a white fill, a grey
 * frame, and a blue polyline through the points from velocitywindow::userCurvePicture, moved
 * inward by kInset. setCurve stores the curve and schedules a repaint.
 */
#include "gui/products/velocity/UserCurvePicture.h"

#include <QPainter>
#include <QPolygon>

#include "core/products/velocity/VelocityDocument.h"

namespace corlinth::gui {
namespace {

constexpr int kSize = 89;
// The curve's 84 pixels sit in the middle of the picture's frame.
constexpr int kInset = (kSize - velocitywindow::pictureScale - 1) / 2;

}  // namespace

UserCurvePicture::UserCurvePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kSize, kSize);
}

void UserCurvePicture::setCurve(const UserCurve& curve) {
    m_curve = curve;
    update();
}

void UserCurvePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    QPolygon line;
    for (const auto& [x, y] : velocitywindow::userCurvePicture(m_curve)) {
        // Both coordinates are shifted by the same inset and keep the orientation userCurvePicture
        // gives them.
        line << QPoint(kInset + x, kInset + y);
    }
    painter.setPen(QColor(0, 0, 160));
    painter.drawPolyline(line);
}

}  // namespace corlinth::gui
