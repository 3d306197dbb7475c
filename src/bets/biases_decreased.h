#pragma once

#include "vocab/auto_play_state.h"

namespace rv {

// The four biases of the whole-payoff adjustment set to decrease while it lives, so that an amount
// placed meanwhile is moved down where the adjustment applies. The biases come back as they were when
// it ends, also when an error ends it, so that a trapped error never leaves them switched (nor saves
// them so in the game file).
class BiasesDecreased {
public:
    explicit BiasesDecreased(AutoPlayState& autoPlay)
        : m_autoPlay(autoPlay),
          m_lay(autoPlay.LayBias),
          m_place(autoPlay.PlaceBias),
          m_doOdds(autoPlay.DoOddsBias),
          m_dontOdds(autoPlay.DontOddsBias) {
        m_autoPlay.LayBias = m_autoPlay.PlaceBias = m_autoPlay.DoOddsBias = m_autoPlay.DontOddsBias =
            AdjustBias::Decrease;
    }
    ~BiasesDecreased() {
        m_autoPlay.LayBias = m_lay;
        m_autoPlay.PlaceBias = m_place;
        m_autoPlay.DoOddsBias = m_doOdds;
        m_autoPlay.DontOddsBias = m_dontOdds;
    }
    BiasesDecreased(const BiasesDecreased&) = delete;
    BiasesDecreased& operator=(const BiasesDecreased&) = delete;

private:
    AutoPlayState& m_autoPlay;
    const AdjustBias m_lay;
    const AdjustBias m_place;
    const AdjustBias m_doOdds;
    const AdjustBias m_dontOdds;
};

}  // namespace rv
