#pragma once
// File writes that survive a crash or a power cut: the data are on disk when the call returns.
// A file's contents are flushed (fsync) and, where the system allows it, so is the folder entry
// that names it, so that a rename done before a crash is still there after it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace ArquivosDuraveis {

// Flushes the contents of an existing file; false when it cannot be opened or flushed.
bool sincroniza(const QString &arquivo);
// Flushes a folder's entries (the names created, renamed or removed in it). Always true on
// systems that have no such operation.
bool sincronizaPasta(const QString &pasta);
// Copies `origem` to `destino` (replaced when it exists) and flushes the copy.
bool copia(const QString &origem, const QString &destino);
// Writes `conteudo` as the whole file `arquivo`: under a temporary name first, then renamed
// over it, so the file holds either its old or its new contents, never a part.
bool escreve(const QString &arquivo, const QByteArray &conteudo);
// Renames a file, or on another file system copies it whole and flushed before the original is
// removed; both folders are flushed. Fails when something stands at `destino`.
bool move(const QString &origem, const QString &destino);
// Removes a file and flushes its folder; true when the file is gone (also when it was not there).
bool remove(const QString &arquivo);

// The identity of a file (device and inode where the system has them): two paths with the same
// identity name the same file, and a path whose identity changed names another file.
struct Identidade {
    quint64 dispositivo = 0;
    quint64 no = 0;
    bool operator==(const Identidade &) const = default;
};
// Empty when nothing stands at `caminho`.
std::optional<Identidade> identidade(const QString &caminho);
// A path through which this process reads a file it holds open, also after the file was deleted
// or moved (Linux: "/proc/self/fd/N"); empty when it holds no such file or the system offers no
// such path.
QString caminhoDoAberto(const Identidade &id);

} // namespace ArquivosDuraveis
