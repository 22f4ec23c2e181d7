/*
 * Carries out the file steps of the restore's swap and the recovery after a crash. Troca holds the
 * three paths its steps share, and its first step writes a marker naming them. After a crash,
 * recupera reads the marker back and passes the paths to desfazInterrompida, which judges how far
 * the swap got from which of the three files exist. Any text recupera returns is also stored in
 * {banco}.aviso, and tomaAviso reads it once and deletes it.
 */
#include "TrocaBanco.h"

#include "ArquivosDuraveis.h"
#include "Plataforma.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// These are the texts recupera may return. MsgInterrompida means the database in use is back in
// place, and MsgSoACopia means only the restored copy could take its name. MsgFalhou (%1 the
// database path) means the files could not be put back. MsgSeguranca (%1 the database path, %2 the
// safety copy's time) means the safety copy replaced a missing database.
const QString MsgInterrompida = QStringLiteral(
    "A restauração do backup foi interrompida antes de terminar.\r"
    "O banco de dados voltou a ser o que estava em uso antes dela.\r"
    "Se quiser voltar o backup, faça a restauração novamente.");
const QString MsgSoACopia = QStringLiteral(
    "A restauração do backup foi interrompida antes de terminar.\r"
    "O banco de dados em uso antes dela não foi encontrado; ficou no lugar dele o banco de dados do backup.");
const QString MsgFalhou = QStringLiteral(
    "A restauração do backup foi interrompida antes de terminar e o banco de dados não pôde ser colocado de volta "
    "no lugar:\r%1\rOs arquivos da pasta do banco de dados foram mantidos como estão. Chame o suporte.");
const QString MsgSeguranca = QStringLiteral(
    "O arquivo do banco de dados não foi encontrado:\r%1\r"
    "A cópia de segurança feita pela última restauração (BDANTESREST.FDB, de %2) foi colocada no lugar dele.");

bool existe(const QString &c) { return QFileInfo::exists(c); }

QString arquivoAviso(const QString &banco) { return banco + QStringLiteral(".aviso"); }

// Writes one key=value line per path, with the keys leMarcador looks for.
QByteArray conteudoMarcador(const TrocaBanco::Arquivos &a)
{
    return (QStringLiteral("banco=") + a.banco + QStringLiteral("\nseguranca=") + a.seguranca
            + QStringLiteral("\nchegando=") + a.chegando + QLatin1Char('\n'))
        .toUtf8();
}

// The paths the marker recorded; those given when it cannot be read.
TrocaBanco::Arquivos leMarcador(const QString &marcador, TrocaBanco::Arquivos a)
{
    QFile f(marcador);
    // An unreadable marker leaves every path as given.
    if (!f.open(QIODevice::ReadOnly)) return a;
    // Each line splits at its first '=', so a value may itself hold '='. A line with no '=', an
    // empty key or an empty value is skipped, and the given path stays, as it does for a missing
    // key.
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual <= 0) continue;
        const QString chave = linha.left(igual), valor = linha.mid(igual + 1);
        if (valor.isEmpty()) continue;
        if (chave == QLatin1String("banco")) a.banco = valor;
        else if (chave == QLatin1String("seguranca")) a.seguranca = valor;
        else if (chave == QLatin1String("chegando")) a.chegando = valor;
    }
    return a;
}

// Back to the database that was in use before the interrupted swap. On a failure the marker
// stays, so that nothing takes the database's place before someone looks.
QString desfazInterrompida(const QString &marcador, const TrocaBanco::Arquivos &a)
{
    // If a crash came after marca or apagaSegurancaAnterior, banco and chegando are both present
    // and only chegando is removed. After afastaBanco, banco is missing and seguranca goes back to
    // it. After colocaCopia, chegando is missing, so the restored copy first moves back to
    // chegando and then seguranca goes back.
    const QString falhou = MsgFalhou.arg(QDir::toNativeSeparators(a.banco));
    // The restored copy had taken the database's name: it leaves it first.
    if (!existe(a.chegando) && existe(a.banco) && existe(a.seguranca) && !ArquivosDuraveis::move(a.banco, a.chegando))
        return falhou;
    if (!existe(a.banco) && existe(a.seguranca) && !ArquivosDuraveis::move(a.seguranca, a.banco)) return falhou;
    QString texto = MsgInterrompida;
    // With no safety copy to bring back, the restored copy becomes the database rather than
    // leaving no database file.
    if (!existe(a.banco)) {
        if (!existe(a.chegando) || !ArquivosDuraveis::move(a.chegando, a.banco)) return falhou;
        texto = MsgSoACopia;
    }
    // This point is reached only with banco in place, so the leftover copy and the marker can go.
    ArquivosDuraveis::remove(a.chegando);
    ArquivosDuraveis::remove(marcador);
    return texto;
}

} // namespace

namespace TrocaBanco {

QString nomeChegada(const QString &banco) { return banco + QStringLiteral(".restaurando"); }
QString marcador(const QString &banco) { return banco + QStringLiteral(".restauracao"); }

Troca::Troca(Arquivos arquivos) : a_(std::move(arquivos)) {}

bool Troca::marca()
{
    // The marker is written through ArquivosDuraveis before any file moves, so a crash from here
    // on finds it and recupera undoes the swap.
    return ArquivosDuraveis::escreve(marcador(a_.banco), conteudoMarcador(a_));
}

void Troca::apagaSegurancaAnterior() { Plataforma::atual().apagaArquivo(a_.seguranca); }

bool Troca::afastaBanco() { return Plataforma::atual().moveArquivo(a_.banco, a_.seguranca); }

bool Troca::colocaCopia()
{
    if (existe(a_.banco)) return false;
    return Plataforma::atual().moveArquivo(a_.chegando, a_.banco);
}

void Troca::conclui() { ArquivosDuraveis::remove(marcador(a_.banco)); }

void Troca::desfaz(bool afastado)
{
    if (afastado) Plataforma::atual().moveArquivo(a_.seguranca, a_.banco);
    ArquivosDuraveis::remove(a_.chegando);
    if (existe(a_.banco)) ArquivosDuraveis::remove(marcador(a_.banco));
}

// An empty path never counts as pending.
bool pendente(const QString &banco) { return !banco.isEmpty() && existe(marcador(banco)); }

QString recupera(const QString &banco, const QString &seguranca)
{
    if (banco.isEmpty()) return {};
    const QString marca = marcador(banco);
    QString texto;
    if (existe(marca)) {
        // The default paths are used only for keys the marker lacks, or for all three when it
        // cannot be read.
        texto = desfazInterrompida(marca, leMarcador(marca, {banco, seguranca, nomeChegada(banco)}));
    } else if (!existe(banco) && !seguranca.isEmpty() && existe(seguranca)) {
        // The date is read before the move, because afterwards no file exists under the safety
        // name.
        const QString data = QFileInfo(seguranca).lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        // If the move fails, texto stays empty, so nothing is reported and no notice is written.
        if (ArquivosDuraveis::move(seguranca, banco)) {
            // A restored copy an interrupted restore left beside it.
            ArquivosDuraveis::remove(nomeChegada(banco));
            texto = MsgSeguranca.arg(QDir::toNativeSeparators(banco), data);
        }
    }
    // A failure to write the notice is not checked; the text is still returned.
    if (!texto.isEmpty()) ArquivosDuraveis::escreve(arquivoAviso(banco), texto.toUtf8());
    return texto;
}

QString tomaAviso(const QString &banco)
{
    if (banco.isEmpty()) return {};
    QFile f(arquivoAviso(banco));
    // A missing or unreadable notice file gives an empty text.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString texto = QString::fromUtf8(f.readAll());
    // The file is closed before it is removed, so the removal does not meet an open handle.
    f.close();
    ArquivosDuraveis::remove(arquivoAviso(banco));
    return texto;
}

} // namespace TrocaBanco
