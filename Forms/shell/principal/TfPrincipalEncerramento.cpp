// Backup reminder, backup and restore entry points, the hand-over to Instalora, the change of
// user and the orderly end of the program.

#include "TfPrincipal.h"

#include "Aplicacao.h"
#include "BancoDados.h"
#include "Caminhos.h"
#include "CopiaBanco.h"
#include "Dados.h"
#include "ErroBD.h"
#include "ExibeModal.h"
#include "GanchosJanelas.h"
#include "Lembretes.h"
#include "Mensagens.h"
#include "Plataforma.h"
#include "Registro.h"
#include "Relogio.h"
#include "TerminoPorSinal.h"
#include "TfCarregando.h"
#include "TfLogin.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {
// Kept in a function-local static so it exists on first use whatever the order of static
// initialisation; it stays empty until defineFabricaLogin sets it.
TfPrincipal::FabricaLogin &fabricaLogin()
{
    static TfPrincipal::FabricaLogin f;
    return f;
}
} // namespace

// Passing an empty function makes criaLogin build the real TfLogin again.
void TfPrincipal::defineFabricaLogin(FabricaLogin fabrica) { fabricaLogin() = std::move(fabrica); }

// login_ is a QPointer: while the last window lives it is returned as is, and once that window is
// destroyed the pointer reads null and a new one is built.
QDialog *TfPrincipal::criaLogin()
{
    if (!login_) {
        if (fabricaLogin()) {
            // A window from the factory gets neither of the TfLogin connections below.
            login_ = fabricaLogin()(this);
        } else {
            auto *login = new TfLogin(this);
            // The connection panel's "Comandos": the SQL console, before anyone logs in.
            connect(login, &TfLogin::comandosSQL, this, [this] { abre(TipoJanela::ComandosSQL); });
            // TerminoPorSinal::reafirma runs after each successful connection of the login.
            connect(login, &TfLogin::conectou, this, [] { TerminoPorSinal::reafirma(); });
            login_ = login;
        }
    }
    return login_;
}

void TfPrincipal::mostraLogin()
{
    // Each login is a new window: nothing of the one before (password, account, panels) is
    // there to be reused.
    std::unique_ptr<QDialog> login(criaLogin());
    // The unique_ptr deletes the dialog when mostraLogin returns, which nulls login_ for the next
    // call. A null from criaLogin shows nothing.
    if (login) login->exec();
}

bool TfPrincipal::abreBackup(bool restauracao, bool fechamento)
{
    // criaJanela gives null when a backup window is already open or none can be built, so false
    // means nothing was shown.
    QWidget *w = criaJanela(TipoJanela::Backup);
    if (!w) return false;
    // Only a window implementing JanelaBackup gets its page and closing mode set.
    if (auto *b = dynamic_cast<JanelaBackup *>(w))
        b->preparaPagina(restauracao ? PaginaBackup::Restauracao : PaginaBackup::Backup, fechamento);
    exibeModal(w);
    // exibeModal returns once the window is closed; if the database file went missing meanwhile,
    // the recovery runs here.
    if (dados().DataBase.arquivoAusente()) RecuperaArquivoBanco();
    return true;
}

void TfPrincipal::PerguntaBackup()
{
    // Without the backup flag the reminder is silent.
    if (!permissao("PUS_BACKUP")) return;
    Dados &d = dados();
    if (d.Server != QLatin1String("S")) return;
    QDate ultimo;
    try {
        Dados::reabre(d.QryConfigs);
        ultimo = d.QryConfigs[QStringLiteral("CF_BACKUP")].asDate();
    } catch (const ErroBD &e) {
        mensagemErro(e.mensagem());
        return;
    }
    // An empty or invalid CF_BACKUP counts from dataZero(). Example: a last backup 20 days ago
    // opens the backup window at once, 10 days ago asks first, and 5 days or fewer does nothing.
    const qint64 dias = (ultimo.isValid() ? ultimo : dataZero()).daysTo(hoje());
    if (dias > 15) {
        Backup1Click();
    } else if (dias > 5) {
        const QString texto = QStringLiteral("Você não efetua BACKUP há %1 dia(s).\n").arg(dias)
                              + QStringLiteral("       Deseja efetuar agora ?       ");
        if (aviso(8, texto) == RespostaAviso::Sim) Backup1Click();
    }
}

void TfPrincipal::Backup1Click()
{
    informacao(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
    // Reset before each showing, so only a backup finished in this window counts.
    ResultadoBackup::concluido = false;
    if (janelaAberta(TipoJanela::Backup)) return;
    if (!abreBackup(false, false)) return;
    // After a finished backup the clock and the notice board stop and the login is shown again.
    // concluiLogin restarts the clock.
    if (ResultadoBackup::concluido) {
        TimerHora->stop();
        ParaLembretes();
        mostraLogin();
    }
}

void TfPrincipal::RestaurarBD()
{
    Dados &d = dados();
    // A computer whose Server is "N" may restore only with VersaoEmbarcada.
    if (d.Server == QLatin1String("N") && !d.VersaoEmbarcada) {
        avisoOk(QStringLiteral("Este não é o Servidor! Não é possível restaurar!"));
        return;
    }
    // NotaPromissoriaLite is checked here besides the editing windows of telasAbertas.
    if (telasAbertas() || janelaAberta(TipoJanela::NotaPromissoriaLite)) {
        avisoOk(QStringLiteral("FECHE as telas abertas primeiro!"));
        return;
    }
    avisoOk(QStringLiteral("ATENÇÃO! Se você tiver o programa aberto\rem outro computador, feche-o agora!"));
    ResultadoBackup::concluido = false;
    // Nothing else happens unless the restore page reported concluido.
    if (!abreBackup(true, false) || !ResultadoBackup::concluido) return;
    avisoOk(QStringLiteral("Programa será fechado agora\re abrirá novamente em seguida!\r\rClique OK e aguarde!"));
    RodaAtualizadorSilencioso();
    // Tag 0 makes FechamentoPrograma skip the exit dialog.
    Tag = 0;
    // Not close(): from the login of a change of user this window is already closing, and a
    // second close would do nothing, leaving the program open beside Instalora.
    FechamentoPrograma();
}

void TfPrincipal::mostraPainelTrabalho(bool sim)
{
    // With no central widget there is nothing to show or hide.
    if (QWidget *painel = centralWidget()) painel->setVisible(sim);
}

void TfPrincipal::RodaAtualizadorSilencioso()
{
    Dados &d = dados();
    // The flag is written to Registro before the launch, and the notice board is stopped.
    Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
    ParaLembretes();
#ifdef Q_OS_WIN
    const QString programa = QStringLiteral("Instalora.exe");
#else
    const QString programa = QStringLiteral("Instalora");
#endif
    const QString pasta = Caminhos::deWindows(d.PathPrograma);
    const QString doPacote = Caminhos::programaDoPacote(programa);
    // A path from the package wins; when it is empty, the program in the program folder is run.
    // That folder is the working directory in both cases.
    if (!Plataforma::atual().iniciaPrograma(doPacote.isEmpty() ? pasta + programa : doPacote, {}, pasta))
        informacao(QStringLiteral("Não foi possível iniciar o Instalora. Abra-o na pasta do programa para concluir "
                                  "a atualização."));
    // Set even when the launch failed; atualizacaoSilenciosaIniciada reports it.
    atualizacaoSilenciosa_ = true;
}

bool TfPrincipal::RecuperaArquivoBanco()
{
    // abreBackup and FechamentoPrograma both call this, so a nested call returns false. The scope
    // guard clears the flag on every return.
    if (recuperandoArquivo_) return false;
    recuperandoArquivo_ = true;
    const auto fim = qScopeGuard([this] { recuperandoArquivo_ = false; });
    BancoDados &banco = dados().DataBase;
    // The clock and the notice board do not run during the copy.
    TimerHora->stop();
    ParaLembretes();
    avisoOk(BancoDados::msgArquivoAusente(banco.arquivo())
            + QStringLiteral("\rOs dados abertos neste programa serão gravados de volta nesse local agora."));
    auto &splash = TfCarregando::instancia();
    splash.mostra(QStringLiteral("Gravando os dados de volta..."));
    QString destino;
    // An empty result means success, with destino filled; any text names the problem.
    const QString problema = CopiaBanco::resgata(banco, &destino);
    splash.fecha();
    if (!problema.isEmpty()) {
        // The clock is restarted. Per the field, its handler stops trying while leaving tries once
        // more.
        arquivoIrrecuperavel_ = true;
        TimerHora->start();
        avisoOk(QStringLiteral("NÃO foi possível gravar os dados de volta!\r") + problema
                + QStringLiteral("\rNão feche o programa: os dados abertos nele se perdem quando ele é fechado. Chame o suporte."));
        return false;
    }
    avisoOk(QStringLiteral("Os dados foram gravados de volta em:\r%1\rO programa será fechado agora. Abra-o novamente em seguida!")
                .arg(QDir::toNativeSeparators(destino)));
    Tag = 0;
    Aplicacao::encerraPrograma();
    return true;
}

bool TfPrincipal::FechamentoPrograma()
{
    // Ending now would take with it the data of a database file that is gone.
    if (dados().DataBase.arquivoAusente()) {
        // Success has already ended the program. On failure the user chooses, with No as the
        // default button.
        if (RecuperaArquivoBanco()) return true;
        if (!perguntaSimNao(QStringLiteral("Fechar o programa mesmo assim?\rOs dados abertos nele serão perdidos."),
                            QStringLiteral("Confirmar"), Icone::Aviso, BotaoNao))
            return false;
        Aplicacao::encerraPrograma();
        return true;
    }
    // Tag 0 (before the first login, or set by RestaurarBD or EncerraPeloSistema) skips the
    // dialog.
    if (Tag != 0) {
        switch (perguntaSair()) {
        case 1:
            // On a computer that is not the server the user is only told, and the program then
            // ends without a backup.
            if (dados().Server != QLatin1String("S")) {
                informacao(QStringLiteral("Você precisa efetuar o Backup no Servidor!"));
            } else {
                informacao(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
                ResultadoBackup::concluido = false;
                // No "Backup e Sair" that ends the program without a backup window.
                if (!janelaAberta(TipoJanela::Backup) && !abreBackup(false, true)) {
                    informacao(QStringLiteral("Não foi possível abrir a tela de Backup. O programa continua aberto."));
                    return false;
                }
            }
            break;
        case 3:
            TimerHora->stop();
            ParaLembretes();
            // mostraLogin blocks until the login closes. The answer is true only when that login
            // ended the program; otherwise the main window stays open for the new user.
            mostraLogin();
            // The login may have ended the program (Sair, an old database).
            if (Aplicacao::programaEncerrado()) FechaJanelas();
            return Aplicacao::programaEncerrado();
        case 4:
            return false;
        default: // 2, or the dialog closed without an answer
            break;
        }
    }
    // Closing the windows before encerraPrograma lets each one cancel its pending insert.
    FechaJanelas();
    Aplicacao::encerraPrograma();
    return true;
}

void TfPrincipal::EncerraPeloSistema()
{
    // Tag 0 removes the exit dialog, but the missing-file branch of FechamentoPrograma still runs
    // first.
    Tag = 0;
    FechamentoPrograma();
}

void TfPrincipal::FechaJanelas()
{
    // Set first, so that windows closing now make AbreTabelasLembretes return at once.
    encerrando_ = true;
    // The loop runs on a copy of the values, and pointers already null are skipped.
    const QList<QPointer<QWidget>> janelas = abertas_.values();
    for (const QPointer<QWidget> &w : janelas)
        if (w) w->close();
}

void TfPrincipal::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps the main window open.
    if (FechamentoPrograma()) e->accept();
    else e->ignore();
}
