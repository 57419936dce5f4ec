#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

// Pops a card in, a moment after the one before it.
void DealIn(engine::Node& card, int position);

}  // namespace moraine
