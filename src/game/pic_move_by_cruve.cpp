/*
 * Moves an icon from where it stands at init to m_targetPos along a curve, then swells and
 * destroys it. The target must be set before init, which fixes the start and the offset once.
 */
#include "game/pic_move_by_cruve.h"

#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace game {

void PicMoveByCruve::init(int type) {
    m_ZeroPos = transform().position();
    m_DertaPos = m_targetPos - m_ZeroPos;
    _f_time = 0;
    auto* image = GetComponent<engine::Image>();
    if (!image)
        return;
    if (type == 3)
        image->overrideSprite = ticket;
    else if (type == 2)
        image->overrideSprite = sprite;
    else if (type == 1)
        image->overrideSprite = revive;
}

void PicMoveByCruve::Update() {
    _f_time += engine::Time::deltaTime();
    const float s = _f_time * 1.15f;
    const float a = m_picMoveCurve.Evaluate(s);
    // A curve value outside 0 to 1 moves nothing, so the icon keeps its last position.
    if (a >= 0 && a <= 1)
        transform().SetPosition(m_ZeroPos + m_DertaPos * a);
    if (s > 1)
        transform().SetLocalScale(transform().localScale() * 1.1f);
    if (s > 1.15f) {
        gameObject().SetActive(false);
        engine::Destroy(gameObject());
    }
}

}  // namespace game
