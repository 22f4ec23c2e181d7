#pragma once
// The restore's swap of the database file for the restored copy, safe against a crash at any
// instant, and the recovery of a swap that a crash interrupted.
//
// Before the swap the restored copy is written whole and flushed as {banco}.restaurando. The
// swap then records itself in the marker {banco}.restauracao, deletes the previous safety copy,
// renames the database file to the safety name, renames the copy to the database's name and
// removes the marker; each step is on disk before the next one starts. While the marker exists
// the restore has not happened: `recupera` puts the database that was in use back in its place,
// whichever step a crash stopped at, and never leaves the installation without a database
// file where one existed.

#include <QString>

namespace TrocaBanco {

struct Arquivos {
    QString banco;      // the database file
    QString seguranca;  // the safety copy of the database in use (BDANTESREST.FDB)
    QString chegando;   // the restored copy, beside the database
};

// {banco}.restaurando: where the restored copy is written before the swap.
QString nomeChegada(const QString &banco);
// {banco}.restauracao: the marker of a swap in progress.
QString marcador(const QString &banco);

// One swap, step by step (the restore window shows its progress between them). The file
// operations go through the platform layer.
class Troca {
public:
    explicit Troca(Arquivos arquivos);
    // Writes the marker; false when it cannot be written (nothing was changed).
    bool marca();
    // Deletes the safety copy of an earlier restore (a failure is ignored).
    void apagaSegurancaAnterior();
    // The database file moved to the safety name.
    bool afastaBanco();
    // The restored copy renamed to the database's name; fails when a file stands there.
    bool colocaCopia();
    // The restore happened: the marker goes.
    void conclui();
    // The restore failed: the safety copy goes back when the database was moved aside, the
    // restored copy is removed, and the marker goes once the database is in its place again
    // (otherwise it stays, so that the next start puts the database back).
    void desfaz(bool afastado);

private:
    Arquivos a_;
};

// Run at the start (the setup, the login): when a swap was interrupted, the database that was
// in use goes back in place; when there is no marker but the database file is missing and a
// safety copy exists, the safety copy takes its place. Returns what was done, in Portuguese
// ("\r" between lines), empty when nothing was needed; the text is also kept beside the database
// until `tomaAviso` takes it, so that the program tells the user what the setup did.
QString recupera(const QString &banco, const QString &seguranca);
// A swap's marker is there (an interrupted swap that `recupera` could not undo): no database
// may be created in the database's place.
bool pendente(const QString &banco);
// The text kept by `recupera`, removed; empty when there is none.
QString tomaAviso(const QString &banco);

} // namespace TrocaBanco
