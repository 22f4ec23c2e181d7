/*
 * Implements the Arquivos operations: copying files and folders, moving, renaming and deleting.
 * Each takes Windows- or local-style paths and, for copies, a SeExistir rule for an occupied
 * target. Paths get forward slashes and are cleaned, and alvoDe decides whether the destination is
 * a folder to copy into or the final name. Replacing a file goes through QSaveFile, so the old
 * file stays until the copy is whole. Single-file moves, renames and deletes go through
 * ArquivosDuraveis. Copying or moving a folder into itself, or a file onto itself, is refused.
 */
#include "ArquivosSistema.h"

#include "ArquivosDuraveis.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

using SeExistir = Plataforma::SeExistir;

// Only backslashes become slashes; a drive letter such as "C:" is left as it is.
QString limpo(const QString &caminho) { return QDir::cleanPath(Arquivos::caminhoLocal(caminho)); }

// Something (even a dangling link) stands at `caminho`.
bool ocupado(const QString &caminho)
{
    const QFileInfo fi(caminho);
    return fi.exists() || fi.isSymLink();
}

bool ehPastaReal(const QString &caminho)
{
    const QFileInfo fi(caminho);
    // A link to a folder is not a real folder here: it is copied or replaced as a link and never
    // descended into.
    return fi.isDir() && !fi.isSymLink();
}

// Where `origem` lands when copied or moved to `destino`.
QString alvoDe(const QString &origem, const QString &destino)
{
    const QString d = Arquivos::caminhoLocal(destino);
    // A trailing slash or an existing folder means "into". For example, origem "/a/r.rav" with
    // destino "/b/" gives "/b/r.rav", while destino "/b/x.rav" gives "/b/x.rav".
    if (d.endsWith(QLatin1Char('/')) || QFileInfo(d).isDir())
        return QDir::cleanPath(d + QLatin1Char('/') + QFileInfo(origem).fileName());
    return QDir::cleanPath(d);
}

// Absolute path with links resolved, also for a path that does not exist yet.
QString caminhoReal(const QString &caminho)
{
    QString resto;
    QFileInfo fi(QFileInfo(caminho).absoluteFilePath());
    // Climbs to the nearest existing ancestor, keeps the missing tail, and resolves links only in
    // the existing part. For example, /lnk/novo/f, with /lnk a link to /real, gives /real/novo/f.
    while (!fi.exists() && !fi.isRoot()) {
        resto = QLatin1Char('/') + fi.fileName() + resto;
        fi.setFile(fi.path());
    }
    return QDir::cleanPath(fi.canonicalFilePath() + resto);
}

bool dentroDe(const QString &caminho, const QString &pasta)
{
    const QString c = caminhoReal(caminho), p = caminhoReal(pasta);
    // The trailing slash keeps "/a/bc" from counting as inside "/a/b".
    return c == p || c.startsWith(p + QLatin1Char('/'));
}

bool mesmoArquivo(const QString &a, const QString &b)
{
    std::error_code erro;
    // Any error, such as a missing file, counts as not the same file.
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), erro) && !erro;
}

// Writes a copy of `origem` over `alvo`; the old file stays until the copy is complete.
bool substituiArquivo(const QString &origem, const QString &alvo)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    // QSaveFile writes to a temporary file and replaces alvo only on commit.
    QSaveFile saida(alvo);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(1 << 20);
        // An empty block before the end means a read error.
        if (bloco.isEmpty() || saida.write(bloco) != bloco.size()) {
            saida.cancelWriting(); // the old file stays as it was
            return false;
        }
    }
    if (!saida.commit()) return false;
    // Permissions are copied after the commit, and a failure here is not reported.
    QFile::setPermissions(alvo, entrada.permissions());
    return true;
}

bool copiaLink(const QString &origem, const QString &alvo)
{
    std::error_code erro;
    std::filesystem::copy_symlink(origem.toStdString(), alvo.toStdString(), erro);
    return !erro;
}

// Copies the contents of folder `origem` into the existing folder `alvo`.
bool copiaConteudo(const QString &origem, const QString &alvo, bool substitui)
{
    const QDir raiz(origem);
    // Hidden and system entries are included; without FollowSymlinks the iterator does not descend
    // into linked folders, which come through as links.
    QDirIterator it(origem, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString destino = alvo + QLatin1Char('/') + raiz.relativeFilePath(fi.filePath());
        // Each entry's parent is created first, whatever order the iterator yields entries in.
        if (!QDir().mkpath(QFileInfo(destino).path())) return false;
        if (ehPastaReal(fi.filePath())) {
            if (!QDir().mkpath(destino)) return false;
            continue;
        }
        if (!fi.isSymLink() && !fi.isFile()) continue; // sockets, pipes, devices
        if (ocupado(destino)) {
            // A real folder in a file's place is never replaced, and without substitui any
            // occupied target fails the whole copy.
            if (!substitui || ehPastaReal(destino)) return false;
            // When either side is a link, the target is removed and recreated below, so nothing is
            // written through a link.
            if (fi.isSymLink() || QFileInfo(destino).isSymLink()) {
                if (!QFile::remove(destino)) return false;
            } else {
                // A regular file over a regular file is replaced through substituiArquivo.
                if (!substituiArquivo(fi.filePath(), destino)) return false;
                continue;
            }
        }
        if (!(fi.isSymLink() ? copiaLink(fi.filePath(), destino) : QFile::copy(fi.filePath(), destino)))
            return false;
    }
    return true;
}

} // namespace

namespace Arquivos {

QString caminhoLocal(const QString &caminho)
{
    QString c = caminho;
    return c.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString nomeLivre(const QString &alvo, bool pasta)
{
    const QFileInfo fi(alvo);
    const QString nome = fi.fileName();
    // Folders and names whose only dot is the first character take the number at the end:
    // ".config" gives ".config (2)". Otherwise the number goes before the last extension: "BD.FDB"
    // gives "BD (2).FDB", then "BD (3).FDB". After 9998 taken names the result is empty.
    const qsizetype ponto = pasta ? -1 : nome.lastIndexOf(QLatin1Char('.'));
    const QString base = ponto > 0 ? nome.left(ponto) : nome;
    const QString extensao = ponto > 0 ? nome.mid(ponto) : QString();
    const QDir dir = fi.dir();
    for (int n = 2; n < 10000; ++n) {
        const QString candidato = dir.filePath(base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extensao);
        if (!ocupado(candidato)) return candidato;
    }
    return {};
}

bool copia(const QString &origem, const QString &destino, SeExistir seExistir)
{
    const QString o = limpo(origem);
    if (ehPastaReal(o)) return copiaPasta(origem, destino, seExistir);
    if (!QFileInfo(o).isFile()) return false;
    QString alvo = alvoDe(o, destino);
    if (ocupado(alvo)) {
        switch (seExistir) {
        case SeExistir::Falha:
            return false;
        case SeExistir::NovoNome:
            alvo = nomeLivre(alvo);
            if (alvo.isEmpty()) return false;
            break;
        case SeExistir::Substitui:
            // Replacing a real folder with a file, or a file with itself, fails.
            if (ehPastaReal(alvo) || mesmoArquivo(o, alvo)) return false;
            return substituiArquivo(o, alvo);
        }
    }
    // Parent folders are created as needed; QFile::copy does not overwrite, so this runs only for
    // a free target.
    return QDir().mkpath(QFileInfo(alvo).path()) && QFile::copy(o, alvo);
}

bool copiaPasta(const QString &origem, const QString &destino, SeExistir seExistir)
{
    const QString o = limpo(origem);
    if (!ehPastaReal(o)) return false;
    QString alvo = alvoDe(o, destino);
    bool mescla = false;
    if (ocupado(alvo)) {
        switch (seExistir) {
        case SeExistir::Falha:
            return false;
        case SeExistir::NovoNome:
            alvo = nomeLivre(alvo, true);
            if (alvo.isEmpty()) return false;
            break;
        case SeExistir::Substitui:
            // Substitui merges into an existing real folder, replacing files with the same names;
            // anything else at the target fails.
            if (!ehPastaReal(alvo)) return false;
            mescla = true;
            break;
        }
    }
    // Refuses to copy a folder into itself or into one of its own subfolders, where the copy would
    // never end.
    if (dentroDe(alvo, o)) return false;
    if (!QDir().mkpath(alvo)) return false;
    if (copiaConteudo(o, alvo, mescla)) return true;
    // After a failed copy, only a folder this call created is removed; a merge target keeps
    // whatever was already copied.
    if (!mescla) QDir(alvo).removeRecursively();
    return false;
}

bool move(const QString &origem, const QString &destino)
{
    const QString o = limpo(origem);
    // A move needs an existing source and a free target; unlike copia, it has no SeExistir rule.
    if (!ocupado(o)) return false;
    const QString alvo = alvoDe(o, destino);
    if (ocupado(alvo) || dentroDe(alvo, o)) return false;
    if (!QDir().mkpath(QFileInfo(alvo).path())) return false;
    if (!ehPastaReal(o)) return ArquivosDuraveis::move(o, alvo);
    // A folder rename fails across file systems, so the fallback copies the folder and then
    // removes the original recursively.
    if (QDir().rename(o, alvo)) return true;
    // Another file system: copy, then remove the original only when the copy is whole.
    return copiaPasta(o, alvo, SeExistir::Falha) && QDir(o).removeRecursively();
}

bool renomeia(const QString &origem, const QString &destino)
{
    const QString o = limpo(origem);
    if (!ocupado(o)) return false;
    QString d = caminhoLocal(destino);
    // A bare name renames within the origin's own folder; a name containing a slash is taken as a
    // full path.
    if (!d.contains(QLatin1Char('/'))) d = QFileInfo(o).dir().filePath(d);
    d = QDir::cleanPath(d);
    if (ocupado(d)) return false;
    return ehPastaReal(o) ? QDir().rename(o, d) : ArquivosDuraveis::move(o, d);
}

bool apaga(const QString &caminho)
{
    const QString c = limpo(caminho);
    // apaga never removes folders, and a missing path gives false, whereas
    // ArquivosDuraveis::remove returns true for it.
    if (!ocupado(c) || ehPastaReal(c)) return false;
    return ArquivosDuraveis::remove(c);
}

} // namespace Arquivos
