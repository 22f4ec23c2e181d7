#pragma once
// The note under review on this station. Its installments are stored before the user confirms
// them; while they are, this station's settings store names them (sequence, emitter, emission
// date, installment codes), and confirming, cancelling or closing the window clears the entry.
// A program that ended without closing the window (a crash, a kill) leaves the entry behind:
// the next opening of the note window shows that note and lets the user keep or delete it.
//
// Entries are kept per process, so that a program still running on this station (its own note
// under review) is never asked about.

#include <QDate>
#include <QList>
#include <QVariant>

class BancoDados;
class Transacao;

namespace NotaPendente {

// Where the notes of a window live and how its unconfirmed ones are read back.
struct Tabela {
    const char *valorRegistro; // name of the settings value
    // Rows of the note, columns CODIGO, PARCELA, TOTAL, VALOR, VENCIMENTO, EMITENTE; "%1" takes
    // the installment codes; parameters :EMITENTE, :EMISSAO and, with `porSequencia`, :SEQ.
    const char *consulta;
    const char *exclusao; // one installment, by :CODIGO
    bool porSequencia;
};
extern const Tabela Promissoria;     // NOTAPROMISSORIA
extern const Tabela PromissoriaLite; // NOTAPROMISSORIALITE

struct Nota {
    int seq = 0;       // the note sequence (full notes only)
    QVariant emitente; // the emitter's code, or its name for a simplified note
    QDate emissao;
    QList<int> codigos;
};

// The note of this process's window: stored and under review (an empty code list clears it).
void registra(const Tabela &t, const Nota &n);
void esquece(const Tabela &t);

// At the opening of a window: every note that a program of this station left under review and
// that is still stored is shown (emitter, emission date, installments with due dates and values)
// with the question whether to delete it; "Não" keeps it as it is. Either way the entry goes.
// True when installments were deleted.
bool confere(const Tabela &t, BancoDados &banco, Transacao &leitura, Transacao &escrita);

} // namespace NotaPendente
