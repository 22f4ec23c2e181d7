// The backup and the restore sequences of TfBackup.

#include "TfBackup.h"

#include "ArquivosDuraveis.h"
#include "Caminhos.h"
#include "BancoDados.h"
#include "CopiaBanco.h"
#include "Dados.h"
#include "ErroBD.h"
#include "JanelaPrincipal.h"
#include "Mensagens.h"
#include "Registro.h"
#include "Relogio.h"
#include "TfCarregando.h"
#include "TrocaBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

namespace {
const QString MsgFecheOutros = QStringLiteral("Atenção, se você tiver o programa aberto\rem outro computador, feche-o agora!");
const QString MsgPastaNaoExiste = QStringLiteral("Este caminho ou pasta não existe.\rRedefina o caminho do arquivo!");

// A single space counts as empty, as well as no text at all.
bool vazio(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }
void espera(int ms) { Relogio::atual().espera(ms); }
} // namespace

// True means go ahead. A missing file needs no question, and neither does the file the save dialog
// just returned, since the dialog already asked about it.
bool TfBackup::confirmaSubstituicao(const QString &arquivo)
{
    // The save dialog already asked about the file it returned.
    if (!QFile::exists(arquivo) || QDir::cleanPath(arquivoDialogoBkp_) == QDir::cleanPath(arquivo)) return true;
    return perguntaSimNao(QStringLiteral("O arquivo %1 já existe.\rDeseja substituí-lo?").arg(QDir::toNativeSeparators(arquivo)),
                          QStringLiteral("Confirmar"));
}

// Long file work in a worker thread (a large database takes seconds); the window is painted and
// its progress list grows meanwhile. Keys and clicks wait until it ends.
void TfBackup::emSegundoPlano(const std::function<void()> &trabalho)
{
    // The thread runs trabalho while the local loop keeps painting and delivering posted events.
    // Lambdas the callers pass may capture their locals by reference, because this method does not
    // return until the thread has ended.
    QThread *t = QThread::create(trabalho);
    QEventLoop espera;
    connect(t, &QThread::finished, &espera, &QEventLoop::quit);
    t->start();
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The thread has already finished; wait makes sure it has fully ended before delete.
    t->wait();
    delete t;
    // Progress lines queued by the worker just before it ended are delivered now, so the list is
    // complete when the caller goes on.
    QCoreApplication::sendPostedEvents(this);
}

// The copy and its check, on a connection of their own.
QString TfBackup::copiaNoFundo(const QString &arquivo)
{
    // The name, parameters and file path are copied here, in the window's thread. The worker then
    // uses its own BancoDados and does not touch dados().
    const BancoDados &principal = dados().DataBase;
    const QString nome = principal.nome, banco = arquivoBanco();
    const QStringList parametros = principal.parametros;
    QString problema;
    emSegundoPlano([&] {
        BancoDados b;
        b.nome = nome;
        b.parametros = parametros;
        try {
            b.conecta();
            problema = CopiaBanco::gera(b, banco, arquivo, [this](const QString &t) {
                // Widgets may only be changed from the window's thread, so each step text is
                // queued to it.
                QMetaObject::invokeMethod(this, [this, t] { progresso(ListaProgresso, t); }, Qt::QueuedConnection);
            });
            b.desconecta();
        } catch (const ErroBD &e) {
            problema = e.mensagem();
        }
    });
    return problema;
}

void TfBackup::ButGeraBackupClick()
{
    // Only warns. The backup still goes on for that user.
    avisaMaster();
    // Nothing to copy from the file's place: the window goes, and the main window writes the
    // data the program still holds open back to it.
    if (BancoDados &b = dados().DataBase; b.arquivoAusente()) {
        avisoOk(BancoDados::msgArquivoAusente(b.arquivo()) + QStringLiteral("\rO backup não foi feito."));
        close();
        return;
    }
    const QString destinoTexto = EditDestino->text();
    if (vazio(destinoTexto)) {
        informacao(QStringLiteral("Informe o destino do backup!"));
        return;
    }
    const QString pasta = Caminhos::deWindows(destinoTexto);
    if (!QFileInfo(pasta).isDir()) {
        avisoOk(MsgPastaNaoExiste);
        EditDestino->setFocus();
        return;
    }
    // The copy takes the database file's own name inside the chosen folder. Example: database
    // /dados/BD.FDB and folder /media/pen give /media/pen/BD.FDB.
    const QString arquivo = QDir::cleanPath(pasta + QLatin1Char('/') + QFileInfo(arquivoBanco()).fileName());
    // Checks both the file picked in the save dialog and the computed target against the database
    // file, so the copy never overwrites the database itself.
    if (ehArquivoBanco(arquivoDialogoBkp_) || ehArquivoBanco(arquivo)) {
        avisoOk(QStringLiteral("O local do Backup não pode ser\ra pasta do banco de dados."));
        EditDestino->clear();
        EditDestino->setFocus();
        return;
    }
    avisoOk(MsgFecheOutros);
    if (const QString pergunta = perguntaDoDisco(destinoTexto, arquivoBanco());
        !pergunta.isEmpty() && aviso(0, pergunta) != RespostaAviso::Sim) {
        EditDestino->setFocus();
        EditDestino->selectAll();
        return;
    }

    auto &splash = TfCarregando::instancia();
    ocupado_ = true;
    // Resets ocupado_ on each early return below, so the window can close again after a failure.
    const auto fim = qScopeGuard([&] { ocupado_ = false; });
    splash.mostra(QStringLiteral("Processando Backup!"));
    if (JanelaPrincipal *j = JanelaPrincipal::atual()) j->ParaLembretes();
    LabelStatus->setText(QStringLiteral("Processando Backup!"));
    habilita(false);
    progresso(ListaProgresso, QStringLiteral("Preparando para gerar o backup..."));
    progresso(ListaProgresso, QStringLiteral("Aguarde. Processando..."));
    // The splash closes before the confirmation dialog and before the long copy, which reports
    // through the progress list instead.
    splash.fecha();

    QString problema;
    if (!confirmaSubstituicao(arquivo)) problema = QStringLiteral("Backup cancelado.");
    else problema = copiaNoFundo(arquivo);

    // A failure leaves the previous backup at the destination, because gera only replaces it after
    // a copy passes its checks.
    if (!problema.isEmpty()) {
        progresso(ListaProgresso, QStringLiteral("Não foi possível fazer o backup!"), true);
        progresso(ListaProgresso, problema, true);
        LabelStatus->setText(QStringLiteral("Backup não realizado"));
        habilita(true);
        avisoOk(QStringLiteral("NÃO foi possível fazer o backup!\r") + problema);
        return;
    }

    splash.mostra(QStringLiteral("Concluindo..."));
    espera(3000);
    progresso(ListaProgresso, QStringLiteral(">>>>>>>>>> FIM <<<<<<<<<<"));
    Dados &d = dados();
    // The folder is kept both in memory and through Registro, so the next backup proposes it
    // again.
    d.PathBackup = destinoTexto;
    Registro::escreveTexto(QStringLiteral("PathBackup"), destinoTexto);
    try {
        // A failure to record the backup date is only shown. The copy already written still counts
        // as a successful backup.
        d.DataBase.executa(QStringLiteral("UPDATE CONFIGS SET CF_BACKUP=CURRENT_DATE"));
        Dados::reabre(d.QryConfigs);
    } catch (const ErroBD &e) {
        splash.fecha();
        mensagemErro(e.mensagem());
    }
    progresso(ListaProgresso, QStringLiteral("Backup concluído com sucesso!"));
    ResultadoBackup::concluido = true;
    splash.fecha();
    informacao(QStringLiteral("Backup concluído com sucesso!"));
    espera(1000);
    if (modoFechamento_) LabelStatus->setText(QStringLiteral("Saindo do Programa..."));
    // Cleared before close(), because closeEvent refuses to close while ocupado_ is set.
    ocupado_ = false;
    close();
}

void TfBackup::ButRestauraClick()
{
    avisaMaster();
    const QString texto = EditArquivoBkp->text();
    if (vazio(texto)) {
        informacao(QStringLiteral("Informe o local onde está o arquivo de backup que deseja restaurar!"));
        EditArquivoBkp->setFocus();
        return;
    }
    const QString backup = QDir::cleanPath(Caminhos::deWindows(texto));
    // The folder from the open dialog is preferred. Without one, the folder of the typed path is
    // checked.
    const QString pasta = pastaArquivoBkp_.isEmpty() ? QFileInfo(backup).path() : pastaArquivoBkp_;
    if (!QFileInfo(pasta).isDir()) {
        avisoOk(MsgPastaNaoExiste);
        return;
    }
    if (ehArquivoBanco(backup)) {
        avisoOk(QStringLiteral("Este é o arquivo atual do Banco de Dados.\rNão é um backup!\r"
                               "Você deve escolher o arquivo do seu backup\rno local onde você o salvou!"));
        EditArquivoBkp->clear();
        return;
    }
    // Only the last three characters are compared, with case ignored.
    if (texto.right(3).toUpper() != QLatin1String("FDB")) {
        avisoOk(QStringLiteral("A extensão do arquivo deve ser \"FDB\"!"));
        EditArquivoBkp->selectAll();
        return;
    }
    avisoOk(MsgFecheOutros);
    if (aviso(8, QStringLiteral("ATENÇÃO: os dados voltarão exatamente\rcomo estavam na data deste Backup.\r"
                                "Informações lançadas DEPOIS serão PERDIDAS.\rTem CERTEZA que quer VOLTAR este BACKUP?"))
        != RespostaAviso::Sim)
        return;
    // From here on the window cannot be closed until the restore returns.
    ocupado_ = true;
    JanelaPrincipal *principal = JanelaPrincipal::atual();
    if (principal) principal->mostraPainelTrabalho(false);
    // restaura shows its own messages on every path. This method only restores the main window's
    // panel, records the result and closes.
    const bool ok = restaura(backup);
    // The program goes on with the database it had: its work panel comes back.
    if (!ok && principal) principal->mostraPainelTrabalho(true);
    ocupado_ = false;
    if (ok) ResultadoBackup::concluido = true;
    espera(1000);
    TfCarregando::instancia().fecha();
    close();
}

// Steps after the confirmation; true when the backup took the database's place.
bool TfBackup::restaura(const QString &backup)
{
    // Runs in order: a check for other users, a verified copy of the backup beside the database,
    // closing the connection, a second check, then the swap through TrocaBanco. Until
    // troca.marca() succeeds, the database file is untouched and every failure reconnects or keeps
    // the old connection.
    Dados &d = dados();
    auto &splash = TfCarregando::instancia();
    const QString banco = arquivoBanco();
    // The three names the swap works with: the database file, the fixed-name safety copy in the
    // program's Dados folder, and the arrival name given by TrocaBanco::nomeChegada for the
    // incoming copy.
    TrocaBanco::Arquivos arquivos{banco, QDir::cleanPath(Caminhos::deWindows(d.PathPrograma) + QStringLiteral("/Dados/BDANTESREST.FDB")),
                                  TrocaBanco::nomeChegada(banco)};
    TrocaBanco::Troca troca(arquivos);

    splash.mostra(QStringLiteral("Processando Restauração!"));
    LabelStatusRest->setText(QStringLiteral("Processando Restauração!"));
    progresso(ListaProgressoRest, QStringLiteral("Preparando ambiente para restaurar o backup..."));
    habilita(false);

    // Another computer writing into the file would go on writing into the one moved aside.
    // (Without a connection, a database that could not be opened, the check before the swap
    // below is the one that counts.)
    if (const QString emUso = d.DataBase.conectado() ? CopiaBanco::emUso(d.DataBase) : QString(); !emUso.isEmpty()) {
        recusaRestauracao(emUso);
        return false;
    }

    // The backup is copied beside the database, flushed to disk and opened before the
    // database is touched.
    ArquivosDuraveis::remove(arquivos.chegando);
    QString problema;
    emSegundoPlano([&] {
        if (!ArquivosDuraveis::copia(backup, arquivos.chegando)) problema = QStringLiteral("O arquivo de backup não pôde ser lido.");
        else if ((problema = CopiaBanco::confere(arquivos.chegando)).isEmpty() && !ArquivosDuraveis::sincroniza(arquivos.chegando))
            problema = QStringLiteral("A cópia do backup não pôde ser gravada na pasta do banco de dados.");
    });
    // The database was not touched and the connection is still open, so only the arrival file is
    // removed and the controls come back.
    if (!problema.isEmpty()) {
        ArquivosDuraveis::remove(arquivos.chegando);
        splash.fecha();
        progresso(ListaProgressoRest, QStringLiteral("O arquivo escolhido não é um backup que possa ser restaurado!"), true);
        progresso(ListaProgressoRest, problema, true);
        LabelStatusRest->setText(QStringLiteral("Aguardando Restauração"));
        habilita(true);
        avisoOk(QStringLiteral("Este arquivo não é um backup que possa ser restaurado.\r") + problema);
        return false;
    }

    progresso(ListaProgressoRest, QStringLiteral("Desconectando com a base de dados"));
    if (JanelaPrincipal *j = JanelaPrincipal::atual()) j->ParaLembretes();
    const QString nome = d.DataBase.nome;
    const QStringList parametros = d.DataBase.parametros;
    d.FechaTabelas();
    espera(3000);

    // A computer that opened the program meanwhile; then the swap starts at once. The marker
    // makes the next start undo a swap that a crash stops half-way.
    problema = CopiaBanco::emUso(nome, parametros);
    // When the marker cannot be written, the swap does not start, since nothing would then let the
    // next start undo it.
    if (problema.isEmpty() && !troca.marca()) problema = QStringLiteral("A pasta do banco de dados não pôde ser gravada.");
    if (!problema.isEmpty()) {
        // The database file is still in place, so reconnecting restores the state from before the
        // restore.
        ArquivosDuraveis::remove(arquivos.chegando);
        reconecta();
        recusaRestauracao(problema);
        return false;
    }

    progresso(ListaProgressoRest, QStringLiteral("Fazendo uma cópia interna de segurança da base atual (BDANTESREST.FDB)"));
    splash.mostra(QStringLiteral("Fazendo uma cópia de segurança"));
    // Removes the previous safety copy so the current database can take its name.
    troca.apagaSegurancaAnterior();
    espera(1000);
    const bool afastado = troca.afastaBanco();
    progresso(ListaProgressoRest, afastado ? QStringLiteral("Cópia interna de segurança da base atual realizada com sucesso!")
                                           : QStringLiteral("Não foi possível realizar uma cópia interna de segurança da base atual!"));
    espera(1000);
    progresso(ListaProgressoRest, QStringLiteral("Preparando para copiar o arquivo"));
    // Only after the backup has taken the database's place does conclui finish the swap.
    if (troca.colocaCopia()) {
        espera(1000);
        troca.conclui();
        progresso(ListaProgressoRest, QStringLiteral("Cópía realizada com sucesso!"));
        progresso(ListaProgressoRest, QStringLiteral("Restauração concluída com sucesso."));
        Registro::escreveTexto(QStringLiteral("PathBackup"), d.PathBackup);
        espera(500);
        splash.fecha();
        espera(500);
        avisoOk(QStringLiteral("Restauração concluída com sucesso!"));
        return true;
    }
    progresso(ListaProgressoRest, QStringLiteral("Não foi possível copiar o arquivo!"), true);
    progresso(ListaProgressoRest, QStringLiteral("Não foi possível fazer a restauração!"), true);
    progresso(ListaProgressoRest, QStringLiteral("Programa pode estar aberto em outro computador. Se for o caso, feche-o antes de Restaurar!"), true);
    espera(1000);
    // The arrival copy did not take the database's place, so the swap is undone before
    // reconnecting.
    troca.desfaz(afastado);
    // The database is back as it was: the program goes on with it.
    reconecta();
    espera(1000);
    splash.fecha();
    avisoOk(QStringLiteral("NÃO foi possível fazer a restauração!"));
    return false;
}

// Errors are shown and not thrown, so the restore paths that call this always reach their own
// messages and return.
void TfBackup::reconecta()
{
    Dados &d = dados();
    try {
        d.conecta();
        Dados::abre(d.QryConfigs);
    } catch (const ErroBD &e) {
        mensagemErro(e.mensagem());
    }
}

// A restore refused before the database file was touched.
void TfBackup::recusaRestauracao(const QString &motivo)
{
    TfCarregando::instancia().fecha();
    progresso(ListaProgressoRest, QStringLiteral("Não foi possível fazer a restauração!"), true);
    // The list gets only the first line of the reason, the text before the first '\r'. Example: an
    // emUso refusal shows "O programa está aberto em outro computador (...)." in the list, while
    // the dialog below shows the whole text.
    progresso(ListaProgressoRest, motivo.section(QLatin1Char('\r'), 0, 0), true);
    LabelStatusRest->setText(QStringLiteral("Aguardando Restauração"));
    habilita(true);
    avisoOk(motivo);
}
