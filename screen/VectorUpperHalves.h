// The upper halves of the vector registers cleared where the program's own code starts: Qt 6.4's
// AVX2 solid fill returns with them dirty, and the double arithmetic that follows in the same
// thread pays the processor's AVX-to-SSE transition on every instruction.
#pragma once

// vzeroupper where the processor has it; nothing elsewhere. It computes nothing and changes no
// value the program holds, only the registers' upper halves, which no code of ours uses.
void ClearVectorUpperHalves();
